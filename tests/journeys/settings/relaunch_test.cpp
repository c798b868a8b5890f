#include <cstdio>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/temporary_folder.h"

namespace {

// Plays a script in a process of its own, as a person starting the app would. Each process has a bench of its own,
// whose robots know nothing of what an earlier one told them.
int PlayInNewProcess(const std::filesystem::path& profile, std::string_view script) {
    const std::string command = fmt::format("'{}' --profile '{}' -", ZORVIK_SCRIPT_PROGRAM, profile.string());
    FILE* program = popen(command.c_str(), "w");
    if (!program) {
        return -1;
    }
    std::fwrite(script.data(), 1, script.size(), program);
    const int status = pclose(program);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(settings, the_chosen_colour_comes_back_when_the_app_is_started_again) {
    const Engine::TemporaryFolder profile;
    ASSERT_EQ(PlayInNewProcess(profile.Path(), R"(
        include steps/connect.script
        tap OpenRobotSettings
        until ZV-01AB
        wait 1
        drag 628 744 20 744 0.3
        await robot ZV-01AB light 255,0,0
        key esc
        until scene:Drive
    )"),
              0);

    // Through the aim, whose light is at the back, and after it.
    EXPECT_EQ(PlayInNewProcess(profile.Path(), R"(
        tap Vune
        until scene:Aim 60
        await robot ZV-01AB red 255
        expect robot ZV-01AB green 0
        tap Done
        until scene:Drive
        wait 1
        expect robot ZV-01AB light 255,0,0
    )"),
              0);
}

}  // namespace
