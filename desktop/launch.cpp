/*
 * Turns the command line into a Launch, and finds the profile, program and data folders from the
 * environment and from the running executable's own path.
 */
#include "desktop/launch.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace Desktop {

Launch ParseCommandLine(int argc, char** argv, const std::string& description, std::string* script) {
    std::string profile;
    std::string settings;
    std::uint64_t seed = 0;

    CLI::App program(description, script ? "zorvik-script" : "zorvik");
    program.set_version_flag("--version", "Zorvik " + AppVersion());
    const std::string defaultProfile = script ? "a fresh temporary one" : "$XDG_DATA_HOME/zorvik";
    program.add_option("--profile", profile, "Where the app keeps its files; by default " + defaultProfile)
        ->type_name("DIR");
    program.add_option("--settings", settings, "Device profile, robots and services; see settings.example.yaml")
        ->type_name("FILE");
    const auto* seedOption = program.add_option("--seed", seed, "Seeds the random numbers")->type_name("N");
    if (script) {
        program.add_option("FILE", *script, "The script, or - for standard input; see docs/scripts.md")->required();
    }
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        // CLI11 reports --help and --version as parse errors too; exit() prints the text and gives
        // 0 for those, another code for a mistake.
        std::exit(program.exit(stop));
    }

    // An empty profile stays empty, which main takes as a request for the default folder. The
    // option itself is tested for the seed, so --seed 0 gives 0 while no option gives nullopt.
    return {.profileFolder = profile.empty() ? "" : std::filesystem::absolute(profile),
            .settings = settings.empty() ? Settings() : Settings::Load(settings),
            .seed = *seedOption ? std::optional(seed) : std::nullopt};
}

std::filesystem::path DefaultProfileFolder() {
    // The XDG rules have a relative path ignored, so "data" falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "zorvik";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/zorvik";
    }
    throw std::runtime_error("there is no home folder to keep the profile in; name one with --profile");
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DataFolder() {
    // Resolves the link to the real folder, and throws if nothing is there.
    return std::filesystem::canonical(ProgramFolder() / "assets");
}

std::string AppVersion() {
    return ZORVIK_VERSION;
}

int AppVersionCode() {
    return ZORVIK_VERSION_CODE;
}

}  // namespace Desktop
