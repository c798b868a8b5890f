#include <gtest/gtest.h>

#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"

namespace {

constexpr float kSearchSeconds = 40;
// Long enough for an update to have shown its progress.
constexpr float kLaterSeconds = 5;

// Runs frames until the screen says that the robot must be charged, and tells whether anything on the way said
// otherwise: that it is ready, or that its update has begun.
struct Outcome {
    bool explained = false;
    bool announcedReady = false;
    bool updated = false;
    bool aimed = false;
};

Outcome UntilRechargeIsAsked(Tools::Driver& driver, const std::string& robot) {
    Outcome outcome;
    outcome.explained = driver.WaitFor(
        [&] {
            outcome.announcedReady |= driver.Shows("Connected!");
            outcome.updated |= driver.Shows("Updating your robot") ||
                               Simulation::Snapshot(robot).link == Simulation::LinkState::Updating;
            outcome.aimed |= driver.Shows("scene:Aim");
            return driver.Shows("Time to recharge");
        },
        kSearchSeconds);
    return outcome;
}

void ExpectOnlyRecharge(const Outcome& outcome) {
    EXPECT_TRUE(outcome.explained);
    EXPECT_FALSE(outcome.announcedReady);
    EXPECT_FALSE(outcome.updated);
    EXPECT_FALSE(outcome.aimed);
}

TEST(connect, a_robot_with_an_empty_battery_is_never_announced_ready_and_trying_again_says_so_again) {
    Tools::Driver driver;
    Simulation::SetBattery("ZV-01AB", 3);
    driver.Play("include steps/first_run.script\ntap Vune");
    ExpectOnlyRecharge(UntilRechargeIsAsked(driver, "ZV-01AB"));

    driver.Tap("Try again");
    driver.UntilAbsent("Time to recharge", 2);
    ExpectOnlyRecharge(UntilRechargeIsAsked(driver, "ZV-01AB"));
    driver.Wait(kLaterSeconds);
    EXPECT_TRUE(driver.Shows("Time to recharge"));
    EXPECT_EQ(Simulation::Snapshot("ZV-01AB").link, Simulation::LinkState::Disconnected);

    // Charged, it connects as any other.
    Simulation::SetBattery("ZV-01AB", 100);
    driver.Play("tap \"Try again\"\ninclude steps/reach_drive.script");
}

TEST(connect, a_robot_with_an_empty_battery_starts_no_update_that_it_could_not_finish) {
    Tools::Driver driver;
    const std::string release = Simulation::Snapshot("ZJ-4F2A").firmware;
    Simulation::SetFirmware("ZJ-4F2A", "old");
    Simulation::SetBattery("ZJ-4F2A", 3);
    driver.Play("include steps/first_run.script\ntap Jexo");
    ExpectOnlyRecharge(UntilRechargeIsAsked(driver, "ZJ-4F2A"));

    // Nor does one begin behind the page, once the robot is let go of.
    driver.Wait(kLaterSeconds);
    EXPECT_TRUE(driver.Shows("Time to recharge"));
    EXPECT_EQ(Simulation::Snapshot("ZJ-4F2A").link, Simulation::LinkState::Disconnected);
    EXPECT_NE(Simulation::Snapshot("ZJ-4F2A").firmware, release);
}

}  // namespace
