/*
 * Checks two settings rows, one whose state lives on the robot and one that is stored in the
 * preferences. The fixture connects a robot and then loads both rows. Tests send them messages or
 * clicks and read the animator's toggle flag, which is what the user sees.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "tests/support/robot_test.h"

namespace {

class RobotSettingsTest : public Testing::RobotTest {
protected:
    void Open(const char* robot) {
        ASSERT_TRUE(Connect(robot));
        LoadObjects(R"(
- name: DeskToy
  template: app/robot/settings/switch_row
  IndexedActiveToyCriteria:
  DeskToyManager: {activeToyCriteria: ., animator: .}
- name: AutoHeading
  template: app/robot/settings/switch_row
  AutoHeadingAdjustTogglerBehaviour: .
  Button: {clicked: AutoHeadingAdjustTogglerBehaviour.ToggleAutoHeadingAdjust}
)");
    }

    bool IsOn(const char* row) { return At<Engine::Animator>(row).GetBool("toggle"); }
};

TEST_F(RobotSettingsTest, TheDeskToySwitchShowsOnlyWhatTheRobotAnswersAndAsksUntilItDoes) {
    Open(kVune);
    RunFrames(5);
    Simulation::SetFault(kVune, "silent");
    At("DeskToy").Send("ToggleClicked");
    // The row asks for the state but gets no answer, so it must stay off and refuse the next click
    // with a log line.
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOn("DeskToy"));
    At("DeskToy").Send("ToggleClicked");
    EXPECT_TRUE(Logged("desktoy state is uninitialized"));

    Simulation::SetFault(kVune, "none");
    // No click happens here: the row has to repeat its question by itself and get its answer
    // within this time.
    RunSeconds(1.2f);
    // The test doesn't assume which state the robot answered, only that a click then reverses it.
    const bool before = IsOn("DeskToy");
    At("DeskToy").Send("ToggleClicked");
    RunSeconds(0.2f);
    EXPECT_NE(IsOn("DeskToy"), before);
    EXPECT_EQ(IsOn("DeskToy"), Robot(kVune).deskToy);
}

TEST_F(RobotSettingsTest, ACancelledDeskToyQueryStaysQuietUntilItIsStartedAgain) {
    Open(kVune);
    RunFrames(5);
    Simulation::SetFault(kVune, "silent");
    At("DeskToy").Send("StartStateQuery");
    At("DeskToy").Send("CancelStateQuery");
    // Lets whatever was already sent reach the robot while it is still silent, so that no late
    // answer can pass for a new query.
    RunSeconds(0.2f);
    Simulation::SetFault(kVune, "none");
    log.clear();
    RunSeconds(3);
    EXPECT_FALSE(Logged("Visual state set"));

    At("DeskToy").Send("StartStateQuery");
    RunSeconds(0.2f);
    EXPECT_TRUE(Logged("Visual state set"));
}

TEST_F(RobotSettingsTest, AutoHeadingBeginsOffOnAndroidAndIsStored) {
    Open(kJexo);
    EXPECT_FALSE(IsOn("AutoHeading"));
    for (const int stored : {1, 0}) {
        At("AutoHeading").Send("ToggleAutoHeadingAdjust");
        // The default of -1 tells a setting that was never stored from a stored 0.
        EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("AutoHeadingAdjust", -1), stored);
        EXPECT_EQ(IsOn("AutoHeading"), stored == 1);
    }
}

TEST_F(RobotSettingsTest, ASwitchSoundsTheSideThatATapAsksFor) {
    Open(kJexo);
    RunFrames(2);
    auto& audio = Engine::Use<Engine::Audio>();
    At<Engine::Button>("AutoHeading").Click();
    EXPECT_TRUE(IsOn("AutoHeading"));
    EXPECT_EQ(audio.TimesPosted("Play_UI_Toggle_On"), 1);
    At<Engine::Button>("AutoHeading").Click();
    EXPECT_FALSE(IsOn("AutoHeading"));
    EXPECT_EQ(audio.TimesPosted("Play_UI_Toggle_Off"), 1);
    // Switching off must not play the other sound as well, so its count stays at one.
    EXPECT_EQ(audio.TimesPosted("Play_UI_Toggle_On"), 1);
}

}  // namespace
