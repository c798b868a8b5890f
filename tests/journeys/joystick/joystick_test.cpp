/*
 * Holds the on-screen stick fully right and reads the simulated robot's snapshot to check how
 * often it is driven and that it stops when the screen is left.
 */
#include <gtest/gtest.h>

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"

namespace {

const Engine::Vec2 kFullyRight{700, 590};

Simulation::RobotSnapshot Robot() {
    return Simulation::Snapshot("ZV-01AB");
}

TEST(joystick, a_held_stick_sends_one_roll_a_frame) {
    constexpr int kDriveWithHeading = 0x1607;
    Tools::Driver driver;
    driver.Play("include steps/connect.script");
    driver.Press(kFullyRight);
    driver.Wait(0.5f);

    // Counted from after the press has settled, so 60 frames must add exactly 60.
    const int before = Robot().commands[kDriveWithHeading];
    driver.RunFrames(60);
    EXPECT_EQ(Robot().commands[kDriveWithHeading] - before, 60);
}

TEST(joystick, leaving_with_a_finger_on_the_stick_stops_the_robot) {
    for (const char* exit : {"OpenMenu", "Aim", "Games"}) {
        Tools::Driver driver;
        driver.Play("include steps/connect.script");
        // Pointer 1 is not released here, so the finger is still down when the exit is tapped.
        Engine::Use<Engine::Input>().QueuePointer(Engine::PointerAction::Press, 1, kFullyRight);
        driver.Wait(0.5f);
        ASSERT_EQ(Robot().speed, 255);

        driver.Tap(exit);
        driver.Wait(1);
        EXPECT_EQ(Robot().speed, 0) << exit;
    }
}

}  // namespace
