/*
 * Gives robots of several models old or corrupt firmware, connects them as on a first run and
 * checks that the update leaves them on their release version and connected. Each row of the table
 * runs with a driver of its own.
 */
#include <gtest/gtest.h>

#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"

namespace {

// The choice is script text appended to the first run, so it may hold more than one line, as
// Classic's does.
struct Case {
    std::string choice;
    std::string robot;
    std::string firmware;
    std::string fault = "none";
};

const Case kCases[] = {
    {"tap Vune", "ZV-01AB", "2.4.10"},
    {"tap Vune", "ZV-01AB", "", "corrupt"},
    {"tap Jexo", "ZJ-4F2A", "4.2.41,4.2.43"},
    {"tap JexoPlus", "JX-9C3D", "old"},
    {"tap DwixPlus", "DX-77C0", "4.19.0"},
    {"tap Classic\ninclude steps/pairing_help.script", "ZORVIK-RGB", "", "corrupt"},
};

TEST(firmware, an_old_or_corrupt_robot_of_any_model_is_updated_and_comes_back) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.robot + " " + each.fault);
        Tools::Driver driver;
        // Must be read before SetFirmware replaces it, or there would be nothing to compare the
        // updated version with.
        const std::string release = Simulation::Snapshot(each.robot).firmware;
        Simulation::SetFirmware(each.robot, each.firmware);
        Simulation::SetFault(each.robot, each.fault);

        driver.Play("include steps/first_run.script\n" + each.choice);
        driver.Until("Updating your robot", 15);
        driver.Until("50 %");
        driver.Play("include steps/reach_drive.script");

        const Simulation::RobotSnapshot robot = Simulation::Snapshot(each.robot);
        EXPECT_EQ(robot.firmware, release);
        EXPECT_EQ(robot.link, Simulation::LinkState::Connected);
        const auto& analytics = Engine::Use<Engine::Analytics>();
        // The update counts as part of one connection: one initial result and one final result,
        // and the final one carries the outcome of the update.
        EXPECT_EQ(analytics.Recent("Connection_InitialResult").size(), 1u);
        ASSERT_EQ(analytics.Recent("Connection_FinalResult").size(), 1u);
        EXPECT_EQ(analytics.Recent("Connection_FinalResult")[0].at("FirmwareResult"), "UpdateSucceeded");
    }
}

}  // namespace
