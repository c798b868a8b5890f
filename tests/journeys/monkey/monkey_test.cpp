/*
 * Checks the random player and the watchdog that looks on while a game is driven. The first test
 * plays the same script with seeds and compares dumps of what is in sight. The others bring about
 * a fault, a stuck transition, an empty screen or a rolling robot, and read the complaint that a
 * minute of watching gives.
 */
#include "tools/driver/monkey.h"

#include <gmock/gmock.h>

#include "app/shell/flow/scene_flow_controller.h"
#include "tools/driver/driver.h"
#include "tools/driver/sight.h"
#include "tools/driver/watchdog.h"

namespace {

// What a watchdog says of the next minute.
std::string ComplaintAbout(Tools::Driver& driver) try {
    // Made afresh for each call, so that nothing counted in an earlier minute adds to this one.
    Tools::Watchdog watchdog;
    for (int second = 0; second < 60; ++second) {
        driver.Wait(1);
        watchdog.Check(1);
    }
    return "";
} catch (const Tools::Failure& failure) {
    // The first failure ends the minute, so that a caller sees one complaint, or an empty string
    // if all 60 checks pass.
    return failure.what();
}

TEST(monkey, the_same_seed_and_script_give_the_same_dump) {
    const auto dumpsOf = [](std::uint64_t seed) {
        Tools::Driver driver({.seed = seed});
        driver.Play(
            "include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shooter.script");
        std::string dumps;
        for (int round = 0; round < 6; ++round) {
            Tools::RunMonkey(driver, 10);
            dumps += Tools::Sight::Dump() + "\n";
        }
        return dumps;
    };
    const std::string first = dumpsOf(1);
    // The run with seed 2 falls between the two with seed 1, so that anything it left behind would
    // show in the last.
    EXPECT_NE(dumpsOf(2), first);
    EXPECT_EQ(dumpsOf(1), first);
}

TEST(monkey, notices_a_scene_change_that_never_ends) {
    struct StuckWipe : ZorvikVune::ISceneTransitionController {
        float TransitionInDelay() const override { return 0; }
        float TransitionOutDelay() const override { return 0; }
        void StartTransitionIn() override {}
        void StartTransitionOut() override {}
    };
    Tools::Driver driver;
    driver.Play("until scene:FirstRun\nwait 2");
    ZorvikVune::SceneFlowControllerSingletonBehaviour::Instance()->InitiateSceneFlowChange(
        {}, {"Settings"}, std::make_shared<StuckWipe>(), false);
    EXPECT_THAT(ComplaintAbout(driver), testing::HasSubstr("a scene change"));
}

TEST(monkey, notices_a_screen_with_no_way_on) {
    Tools::Driver driver;
    driver.Until("scene:FirstRun");
    // A quiet minute first shows that the later complaint comes from the unloading.
    EXPECT_EQ(ComplaintAbout(driver), "");
    driver.GetDesk().GetWorld().UnloadScene("FirstRun");
    EXPECT_THAT(ComplaintAbout(driver), testing::HasSubstr("nothing to tap"));
}

TEST(monkey, notices_a_robot_left_rolling) {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\npress 360 590\nmove 360 900\nwait 1\nexpect robot ZV-01AB speed >0");
    // The press is still held here, so a robot that rolls for a minute under a finger draws no
    // complaint.
    EXPECT_EQ(ComplaintAbout(driver), "");

    // The stop that the mode sends as it closes is lost, and nobody is told.
    driver.Play("robot ZV-01AB fault commands-fail\nrelease\ntap Modes\nwait 1\nrobot ZV-01AB fault none");
    EXPECT_THAT(ComplaintAbout(driver), testing::HasSubstr("ZV-01AB has rolled"));
}

}  // namespace
