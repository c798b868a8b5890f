/*
 * Turns a fresh profile into a long-time user's by editing its preferences, then restarts twice:
 * the notice must show the first time and stay away the second.
 */
#include <gtest/gtest.h>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "tools/driver/driver.h"

namespace {

TEST(start, the_renaming_notice_greets_a_long_time_user_once) {
    Tools::Driver driver;
    driver.Play("include steps/first_run.script");

    // The profile of one who knew the app by its former name.
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.SetInt("LaunchCount", 3);
    preferences.Delete("ShouldShowRebrandingModal");

    // The second before the last check gives a notice that comes late time to appear.
    driver.Play(R"(
        restart
        until "Same app. New name."
        until scene:RobotChoice  # It loads beneath the notice, which keeps the back key.
        wait 0.5
        key esc
        absent "Same app. New name." 1
        tap Vune
        until "Looking for robots"
        restart
        until "Choose your robot"
        wait 1
        absent "Same app. New name."
    )");
}

}  // namespace
