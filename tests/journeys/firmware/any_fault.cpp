#include <gtest/gtest.h>

#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"

namespace {

// The longest that the app may wait by its own rules: three attempts, each of 20 s to find and 20 s to connect.
constexpr float kLongestWaitSeconds = 130;

// The fault begins while the robot is, in turn: connecting, asked its version, updated, restarting, given its
// animations, and shown as connected.
constexpr float kMomentsSeconds[] = {5.4f, 5.83f, 8, 11.3f, 11.87f, 12.4f};

TEST(firmware, no_fault_at_any_moment_leaves_the_user_waiting) {
    std::vector<std::string> faults = {"robot ZJ-4F2A off", "bluetooth off", "robot ZJ-4F2A battery 1",
                                       "background\nwait 30\nforeground"};
    for (const std::string& name : Simulation::FaultNames()) {
        faults.push_back("robot ZJ-4F2A fault " + name);
    }
    for (const std::string& fault : faults) {
        for (const float moment : kMomentsSeconds) {
            SCOPED_TRACE(fmt::format("{} after {} s", fault, moment));
            Tools::Driver driver;
            driver.Play("robot ZJ-4F2A firmware old\ninclude steps/first_run.script\ntap Jexo\nuntil Looking*");
            driver.Wait(moment);
            driver.Play(fault);
            const auto offersAWayOn = [&] {
                return driver.Shows("Try again") || driver.Shows("Bluetooth is off") || driver.Shows("scene:Aim");
            };
            ASSERT_TRUE(driver.WaitFor(offersAWayOn, kLongestWaitSeconds)) << driver.Report();

            driver.Play("robot ZJ-4F2A fault none\nrobot ZJ-4F2A on\nrobot ZJ-4F2A battery 100\nbluetooth on\nwait 1");
            if (driver.Shows("Try again")) {
                driver.Tap("Try again");
            }
            const auto isUsable = [&] {
                return driver.Shows("scene:Aim") && !driver.Shows("Choose a robot") &&
                       Simulation::Snapshot("ZJ-4F2A").link == Simulation::LinkState::Connected;
            };
            ASSERT_TRUE(driver.WaitFor(isUsable, 30)) << driver.Report();
        }
    }
}

}  // namespace
