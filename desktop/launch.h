#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/settings.h"

namespace Desktop {

// What one run of the app is started with.
struct Launch {
    // Empty for the program's default.
    std::filesystem::path profileFolder;
    Settings settings;
    std::optional<std::uint64_t> seed;
};

// Reads the options that both programs take; with `script`, also the name of a script. After --help or --version, or a
// mistake, it has said what there is to say and ends the process. Throws if the settings file is faulty.
Launch ParseCommandLine(int argc, char** argv, const std::string& description, std::string* script = nullptr);

// Below the XDG data directory.
std::filesystem::path DefaultProfileFolder();

std::filesystem::path ProgramFolder();

// The folder of scenes, art and the rest, which the build links beside the programs.
std::filesystem::path DataFolder();

std::string AppVersion();
int AppVersionCode();

}  // namespace Desktop
