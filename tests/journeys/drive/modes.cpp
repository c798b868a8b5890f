/*
 * Plays scripts of touches, tilts, sounds and swings in the drive modes and checks what the
 * simulated robot does in answer. Most go through PlayInMode, which connects, opens the mode from
 * the picker and runs the script once for each of two robots, with a fresh driver each time. The
 * microphone tests build their own driver, because the permission has to be set before the mode
 * opens. On the screen y grows upward; heading 0 points up and 90 to the right.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "tools/driver/driver.h"

namespace {

// Opens a mode from the picker and plays a script in it, with a robot of each command generation. @ is the robot.
void PlayInMode(const std::string& mode, std::string_view script) {
    // Pairs a connecting script with the robot that it connects. The two must agree, or the
    // expectations would look at a robot that is not being driven.
    for (const auto& [steps, robot] : {std::pair("connect", "ZV-01AB"), {"connect_dwix_plus", "DX-77C0"}}) {
        SCOPED_TRACE(robot);
        Tools::Driver driver;
        // Waits for the picker to go and then half a second more, so that the script's first touch
        // lands on the mode and not on the picker.
        driver.Play(
            fmt::format("include steps/{}.script\ntap Modes\ntap Pick{}\nabsent Picker 2\nwait 0.5", steps, mode));
        // Turns "expect @ speed 0" into "expect robot ZV-01AB speed 0". Any @ in a script is
        // replaced, those in its comments too.
        driver.Play(Engine::ReplaceAll(script, "@", fmt::format("robot {}", robot)));
    }
}

// The second tilt number steers sideways: 35 gives heading 90 at full speed. The first works
// forward and back: -20 gives heading 180, while 2 is too slight to move the robot. Pause and
// opening the picker must both stop it with the phone still tilted.
TEST(drive, tilt) {
    PlayInMode("Tilt", R"(
        phone tilt 0 35
        wait 0.5
        expect @ speed 0                # Not before Play.
        tap Play
        wait 1
        expect @ speed 255
        expect @ heading 90 2
        phone tilt 2 0
        wait 1
        expect @ speed 0
        phone tilt -20 0
        wait 1
        expect @ heading 180 2
        tap Pause
        wait 0.2
        expect @ speed 0
        tap Play
        wait 0.2
        expect @ speed >0
        tap Modes
        wait 0.2
        expect @ speed 0
    )");
}

TEST(drive, slingshot) {
    PlayInMode("Slingshot", R"(
        press 360 590
        move 100 590
        wait 1
        expect @ heading 90 2
        expect @ speed 0
        release
        wait 0.1
        expect @ speed >220
        wait 3.4
        expect @ speed >0
        wait 0.4
        expect @ speed 0
        drag 360 590 360 390 0.2
        wait 0.5
        expect @ speed >100
        press 520 700
        wait 0.1
        release
        wait 0.2
        expect @ speed 0
    )");
}

// Unlike the slingshot, the robot follows the finger: a drag to the left gives 270. The roll ends
// without another touch.
TEST(drive, flick) {
    PlayInMode("Flick", R"(
        drag 360 590 260 590 0.1
        wait 1
        expect @ heading 270 2
        expect @ speed >100
        await @ speed 0
    )");
}

TEST(drive, action_stick) {
    PlayInMode("ActionStick", R"(
        press 360 340
        wait 1
        expect @ heading 180 2
        expect @ speed 255
        release
        wait 0.1
        expect @ speed 0
    )");
}

// Speed needs both the stick and a sound. Sound alone leaves the robot still, silence stops it
// while the stick is held, and letting go stops it while the sound lasts. A quieter voice, -28
// instead of -6, drives it slower, at 150 to 210.
TEST(drive, voice) {
    PlayInMode("Scream", R"(
        voice -6 700
        until "I can hear you!"
        expect @ speed 0                # Not without the stick.
        press 560 630
        wait 1
        expect @ speed 255
        expect @ heading 90 2
        expect @ red 255
        expect @ green 0
        voice -28 700
        wait 0.5
        expect @ speed 180 30
        voice off
        wait 0.5
        expect @ speed 0
        voice -6 700
        wait 0.5
        release
        wait 0.1
        expect @ speed 0
        expect @ red 0
    )");
}

// After a plain refusal the app can ask again, so the button on the page leads straight to the
// permission and then to listening.
TEST(drive, voice_without_the_microphone_offers_a_way_on) {
    Tools::Driver().Play(R"(
        include steps/connect.script
        permission RECORD_AUDIO refuse
        tap Modes
        tap PickScream
        until "Allow the microphone"
        permission RECORD_AUDIO allow
        tap "Allow the microphone"
        until Listening…
    )");
}

// The grant happens while the app is in the background, so the mode has to look at the permission
// again when it returns, without another tap.
TEST(drive, voice_goes_on_when_the_microphone_is_granted_in_the_settings) {
    Tools::Driver().Play(R"(
        include steps/connect.script
        permission RECORD_AUDIO refuseForGood
        tap Modes
        tap PickScream
        tap "Open settings"
        background
        permission RECORD_AUDIO allow
        foreground
        until Listening…
    )");
}

// Stabilization is off only while the swing is awaited, and the shot, Escape and the way out
// through Modes must each turn it on again. The aiming drag runs from six o'clock to nine around
// 360 630, which is 90 degrees clockwise. The hint that "Got it" closes must not come back with
// the mode.
TEST(drive, golf) {
    PlayInMode("Golf", R"(
        tap "Got it"
        wait 0.5
        expect @ aim 255
        drag 360 430 160 630 0.5        # A quarter turn clockwise.
        wait 1
        expect @ facing 90 12
        tap Ready
        until "Hold on tight*"
        expect @ stabilization off
        phone swing 12.5
        until Strength
        expect @ speed >180
        expect @ stabilization on
        until "100 %"
        until "Swing again"
        expect @ speed 0
        absent "0.0 m"
        tap "Swing again"
        wait 4
        expect @ stabilization on       # The wait after the last shot does not relax it while aiming.
        tap Ready
        until "Aim again"
        key esc
        tap Ready
        tap Modes
        wait 0.2
        expect @ stabilization on
        expect @ aim 0
        key esc
        until Ready
        absent "Got it"
    )");
}

// Kick is opened to have a mode that follows golf; the colour must be white again by then and the
// aiming light off.
TEST(drive, leaving_golf_gives_the_user_colour_back) {
    PlayInMode("Golf", R"(
        tap "Got it"
        tap Ready
        until "Hold on tight*"
        phone swing 12.5
        until "Swing again"
        wait 1
        tap Modes
        tap PickKick
        absent Picker 2
        wait 1
        expect @ light 255,255,255
        expect @ aim 0
    )");
}

// The drag goes 300 left and 300 up, which is 45 degrees left of straight ahead, so heading 315.
// The robot must keep that heading once it has stopped, and a press must halt a kick that is still
// rolling.
TEST(drive, kick) {
    PlayInMode("Kick", R"(
        drag 500 300 200 600 0.15
        wait 0.6
        expect @ speed >150
        expect @ heading 315 3
        await @ speed 0
        wait 0.5
        expect @ heading 315 3
        drag 360 300 360 800 0.15
        wait 0.4
        expect @ speed >150
        press 360 500
        wait 0.3
        expect @ speed 0
        release
    )");
}

// The program is right, green, backward, so the run must show heading 90, then the light, then
// 180. Red falling to 0 is the sign that the light has turned green. After leaving for the games
// and coming back, Run is tapped with no block added, which shows that the program was kept.
TEST(drive, blocks) {
    PlayInMode("Blocks", R"(
        tap "Got it"
        tap Right
        tap Green
        absent Earlier 1                # Two blocks and the next place fit on the strip.
        tap Backward
        until Earlier 2                 # The first has gone past its left edge.
        absent Later
        drag 200 817 620 817 0.3
        until Later 2                   # Back at its start, the last is past its right edge.
        absent Earlier 2
        tap Run
        await @ speed >0
        expect @ heading 90 10
        await @ red 0
        expect @ green 255
        await @ speed >0
        expect @ heading 180 10
        tap Stop
        wait 0.1
        expect @ speed 0
        tap Games
        until scene:GameSelection
        wait 1
        key esc
        tap Modes
        tap PickBlocks
        wait 1.5
        tap Run
        await @ red 0
        until Run
    )");
}

// The robot is lost 0.3 s into a roll that would last longer. Once it is back, the mode must be
// ready for a new pull and must not resume the old roll.
TEST(drive, losing_the_robot_mid_roll_ends_the_roll_and_the_mode_comes_back) {
    PlayInMode("Slingshot", R"(
        drag 360 590 360 390 0.2
        wait 0.3
        @ off
        wait 1
        @ on
        await @ link connected
        until "Pull back*" 20
        wait 0.5
        expect @ speed 0
    )");
}

// Covers the mode in two ways, by aiming and by the games. The flick is still rolling when Aim is
// tapped, so the robot must be stopped by the change of screen.
TEST(drive, the_mode_is_kept_and_stopped_while_another_screen_covers_it) {
    PlayInMode("Flick", R"(
        drag 360 590 360 800 0.1
        tap Aim
        until scene:Aim
        expect @ speed 0
        tap Done
        until "Flick the puck*"
        tap Games
        until scene:GameSelection
        wait 1
        key esc
        until "Flick the puck*"
    )");
}

// The button that asks must be absent here, since only the settings can still grant the
// permission.
TEST(drive, voice_refused_for_good_says_where_the_microphone_can_be_allowed) {
    Tools::Driver().Play(R"(
        include steps/connect.script
        permission RECORD_AUDIO refuseForGood
        tap Modes
        tap PickScream
        until "*Allow it in the phone's settings."
        absent "Allow the microphone"
    )");
}

}  // namespace
