/*
 * Drives the components that turn interface events into sounds, then reads from the audio engine
 * how often an event was posted, whether it is playing or what value a parameter has. Scenes are
 * loaded from short texts whose fields name the sounds, and the tests act on them through sliders,
 * buttons, messages and animator bools. Posts are counted from the start of a test, so later
 * expectations include earlier steps.
 */
#include "app/shell/audio/audio_triggers.h"

#include "app/shell/audio/rtpc.h"
#include "app/shell/dialogs/modal_dialog.h"
#include "app/shell/utilities/game_utils.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::AudioEvents {
namespace {

class AudioTriggersTest : public Testing::WorldTest {
protected:
    // Bound when the fixture is built, which is possible because the WorldTest base is constructed
    // before this member.
    Engine::Audio& audio = Engine::Use<Engine::Audio>();
};

TEST_F(AudioTriggersTest, ASliderShowsStoresAndAppliesAVolumeAndTheNextStartRestoresIt) {
    // Stored before the slider is loaded, because the slider takes its first value from here.
    Rtpc::SetValue("MusicVolume", 60);
    LoadObjects("- {name: Music, Slider: {}, SyncRtpcValuesWithSliders: {rtpcSlider: [[MusicVolume, .]]}}");
    EXPECT_EQ(At<Engine::Slider>("Music").Value(), 60);
    At<Engine::Slider>("Music").SetValue(35);
    EXPECT_EQ(audio.Parameter("MusicVolume"), 35);

    // Changes the live parameter behind the store's back. If 35 returns once the shell is loaded,
    // it can only have come from the stored value.
    audio.SetParameter("MusicVolume", 100);
    LoadObjects("- {name: Shell, template: app/shell/core}");
    EXPECT_EQ(audio.Parameter("MusicVolume"), 35);
}

TEST_F(AudioTriggersTest, AnIndexedSoundKeepsQuietOutOfRangeAndUnderADialog) {
    LoadObjects(R"(
- name: Player
  DialogIsShowingSingletonBehaviour:
  IndexedAudioEventPlayerBehaviour: {eventNames: [Play_UI_Pop], suppressIfDialogShowing: true})");
    // The list has one name, so -1 and 1 lie just outside on either side and index 0 alone posts.
    for (const int index : {-1, 0, 1}) {
        At<IndexedAudioEventPlayerBehaviour>("Player").PlayAudioEvent(index);
    }
    DialogIsShowingSingletonBehaviour::Instance()->SetPriorityDialogShowing(true);
    At<IndexedAudioEventPlayerBehaviour>("Player").PlayAudioEvent(0);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Pop"), 1);
}

TEST_F(AudioTriggersTest, AnAnimatorsBoolPlaysItsSoundsAndAButtonAlternatesItsTwo) {
    LoadObjects(R"(
- name: Part
  template: ui/part
  PlayAudioEventFromAnimatorProperty:
    {animator: ., animatorBoolName: on, eventWhenBoolTrue: Play_UI_Open, eventWhenBoolFalse: Play_UI_Close,
     fadeOutEvent: Play_UI_Tick, fadeInEvent: Play_UI_Select}
- name: Menu
  Button: {sound: ""}
  PlayButtonEnterExit: {buttonClickSound: Play_UI_Click, enableSound: Play_UI_Toggle_On, disableSound: Play_UI_Toggle_Off})");
    auto& part = At<UiTrellon::AnimatorStateBroadcasterBehaviour>("Part");
    // A change to another bool must not count, which is why Play_UI_Close is expected only once
    // below.
    part.SetBoolFalse("prevent");
    part.SetBoolTrue("on");
    EXPECT_EQ(audio.TimesPosted("Play_UI_Select"), 0);
    At("Part").Send("FadeOut");
    // Going false after the fade-out does not yet play the fade-in sound. The next true does, and
    // the repeated true after it does not, though it posts Play_UI_Open again: three times in
    // total.
    part.SetBoolFalse("on");
    EXPECT_EQ(audio.TimesPosted("Play_UI_Select"), 0);
    part.SetBoolTrue("on");
    part.SetBoolTrue("on");
    EXPECT_EQ(audio.TimesPosted("Play_UI_Open"), 3);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Close"), 1);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Tick"), 1);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Select"), 1);

    // The alternation begins with the enabling sound, so three clicks give on, off, on.
    for (int click = 0; click < 3; ++click) {
        At<Engine::Button>("Menu").Click();
    }
    EXPECT_EQ(audio.TimesPosted("Play_UI_Click"), 3);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Toggle_On"), 2);
    EXPECT_EQ(audio.TimesPosted("Play_UI_Toggle_Off"), 1);
}

TEST_F(AudioTriggersTest, ADelayedClipOutlivesTheObjectThatWaitedForIt) {
    GameUtils::PlaySoundAfterDelay({0, 0, 0}, "Play_UI_Success", 1, 0.5f);
    // With a delay of one second, 0.9 is just before the start and the further 0.2 just after it.
    RunSeconds(0.9f);
    EXPECT_FALSE(audio.IsPlaying("Play_UI_Success"));
    RunSeconds(0.2f);
    EXPECT_TRUE(audio.IsPlaying("Play_UI_Success"));
    // The helper object that did the waiting is gone while the clip still plays, so the sound must
    // not depend on its life.
    EXPECT_EQ(world.FindByName("Coroutine"), nullptr);
}

}  // namespace
}  // namespace ZorvikVune::AudioEvents
