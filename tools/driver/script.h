#pragma once

#include <filesystem>
#include <string_view>

namespace Tools {

class Driver;

// Both throw a Failure that gives the line. docs/scripts.md lists the commands.
void PlayScript(Driver& driver, std::string_view text, const std::filesystem::path& name);
void PlayScriptFile(Driver& driver, const std::filesystem::path& file);

}  // namespace Tools
