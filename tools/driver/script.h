#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tools/driver/words.h"

namespace Tools {

class Driver;

// A command that a program adds to those of every script it plays, as the script player adds its players: it takes the
// words of the line that follow its name.
using ScriptCommand = std::function<void(Driver& driver, Words& line)>;
void AddScriptCommand(std::string name, ScriptCommand command);

// Both throw a Failure that gives the line. docs/scripts.md lists the commands.
void PlayScript(Driver& driver, std::string_view text, const std::filesystem::path& name);
void PlayScriptFile(Driver& driver, const std::filesystem::path& file);

}  // namespace Tools
