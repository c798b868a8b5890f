/*
 * Checks that one copy of the app at a time has a profile, and that a dead copy does not keep it.
 * One copy runs in the test's own process through a driver, and another as a separate program that
 * is fed a script. The tests compare exit codes, error output, the profile's files and a stored
 * score.
 */
#include <csignal>
#include <cstdio>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "tools/driver/driver.h"

namespace {

namespace fs = std::filesystem;

// Every file of the profile, by path, with its bytes.
std::map<fs::path, std::string> FilesOf(const fs::path& profile) {
    // Sorted by path, so that two maps compare equal whatever order the folder is walked in.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(profile)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(profile)] = Engine::ReadFile(entry).value_or("");
        }
    }
    return files;
}

// The exit code stays -1 if the program could not be started or did not exit normally.
struct Played {
    int exitCode = -1;
    std::string errors;
};

// A second copy of the app, in a process of its own, as a person would start one from a terminal.
Played PlayInNewProcess(const fs::path& profile, std::string_view script) {
    // Beside the profile rather than in it, or the comparison of the profile's files would find
    // it.
    const fs::path errors = profile.parent_path() / "errors.txt";
    const std::string command =
        fmt::format("'{}' --profile '{}' - 2> '{}'", ZORVIK_SCRIPT_PROGRAM, profile.string(), errors.string());
    FILE* program = popen(command.c_str(), "w");
    if (!program) {
        return {};
    }
    std::fwrite(script.data(), 1, script.size(), program);
    // Closing the pipe ends the script and waits for the program, so the errors are read only once
    // they are complete.
    const int status = pclose(program);
    return {.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .errors = Engine::ReadFile(errors).value_or("")};
}

TEST(profile, a_second_copy_says_the_profile_is_in_use_and_changes_none_of_it) {
    const Engine::TemporaryFolder folder;
    const fs::path profile = folder.Path() / "profile";
    Tools::Driver first({.profileFolder = profile});
    first.Play("include steps/first_run.script");
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.SetInt("HighScore", 950);
    first.Wait(1);
    const auto before = FilesOf(profile);

    const Played second = PlayInNewProcess(profile, R"(
        until "Zorvik is already open"
        absent "Welcome to Zorvik"
        tap Close
    )");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_NE(second.errors.find(fmt::format("the profile {} is in use by another copy", profile.string())),
              std::string::npos)
        << second.errors;
    // The first copy is not stepped while the second runs, so a difference would be the second's
    // doing.
    EXPECT_EQ(FilesOf(profile), before);

    // The first copy goes on storing as before.
    preferences.SetInt("HighScore", 960);
    first.Play("restart\nuntil \"Choose your robot\"");
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("HighScore"), 960);
}

TEST(profile, a_copy_that_was_killed_leaves_the_profile_to_the_next) {
    const Engine::TemporaryFolder folder;
    const fs::path profile = folder.Path() / "profile";
    const auto startAndDie = [&] {
        Tools::Driver killed({.profileFolder = profile});
        killed.Play("until \"Welcome to Zorvik\"");
        Engine::Use<Engine::Preferences>().SetInt("HighScore", 950);
        killed.Wait(1);
        // No destructor runs after this signal, so the driver gets no chance to close the profile;
        // the second's wait before it leaves time to store the score.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so this one holds no driver on the profile afterwards.
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Played next = PlayInNewProcess(profile, "until \"Welcome to Zorvik\"");
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    Tools::Driver again({.profileFolder = profile});
    again.Play("until \"Welcome to Zorvik\"");
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("HighScore"), 950);
}

}  // namespace
