/*
 * Implements the components that let data play sounds. Those derived from AudioTrigger hold their
 * events as described fields and send them through Post, and what differs is the cue: an operation
 * called by data, a delay, enabling and disabling, or a button's click. PlaySoundAfterDelay stands
 * apart, since it plays a clip through the engine's audio and then removes its object. The delayed
 * sounds run as routines that wait first and read the sound to play afterwards.
 */
#include "app/shell/audio/audio_triggers.h"

#include "app/shell/dialogs/modal_dialog.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"

namespace ZorvikVune::AudioEvents {

using Engine::Schema;
using Engine::SoundEvent;

// The triggers' one way to the engine's sounds; passing the owner ties each sound to the object
// that the component sits on.
void AudioTrigger::Post(const SoundEvent& event) const {
    Engine::PostSound(event, Owner());
}

void PostAudioEventBehaviour::Describe(Schema<PostAudioEventBehaviour>& schema) {
    // Fields and operations are bound to the names that data uses. Changing a quoted name here
    // means changing the data that refers to it.
    schema.Field("audioPlayEventName", &PostAudioEventBehaviour::_audioPlayEventName)
        .Field("audioStopEventName", &PostAudioEventBehaviour::_audioStopEventName)
        .Operation("PostPlayEvent", &PostAudioEventBehaviour::PostPlayEvent)
        .Operation("PostStopEvent", &PostAudioEventBehaviour::PostStopEvent);
}

void IndexedAudioEventPlayerBehaviour::Describe(Schema<IndexedAudioEventPlayerBehaviour>& schema) {
    schema.Field("eventNames", &IndexedAudioEventPlayerBehaviour::_eventNames)
        .Field("suppressIfDialogShowing", &IndexedAudioEventPlayerBehaviour::_suppressIfDialogShowing)
        .Operation("PlayAudioEvent", &IndexedAudioEventPlayerBehaviour::PlayAudioEvent);
}

void IndexedAudioEventPlayerBehaviour::PlayAudioEvent(int index) const {
    const auto* dialogs = DialogIsShowingSingletonBehaviour::Instance();
    // Without a dialog singleton nothing counts as showing, so the sound plays even when
    // suppression is on.
    const bool suppressed = _suppressIfDialogShowing && dialogs && dialogs->DialogIsShowing();
    // std::ssize gives a signed size, so the index is compared without a signed to unsigned
    // conversion. With three events, 0 to 2 play, while -1 and 3 do nothing.
    if (!suppressed && index >= 0 && index < std::ssize(_eventNames)) {
        Post(_eventNames[index]);
    }
}

void PlaySoundAfterDelay::Describe(Schema<PlaySoundAfterDelay>& schema) {
    schema.Field("sound", &PlaySoundAfterDelay::Sound)
        .Field("delay", &PlaySoundAfterDelay::Delay)
        .Field("volume", &PlaySoundAfterDelay::Volume);
}

// Started once, by FirstFrame. Delay is read at that point, but Sound and Volume are read after
// the wait, so changes made to them meanwhile still count.
Engine::Routine PlaySoundAfterDelay::Play() {
    co_await Engine::Seconds(Delay);
    Engine::Use<Engine::Audio>().PlayClip(Sound, Volume);
    // This must come last, after the clip has been handed over. It destroys the whole object, with
    // any other components on it, so the component needs an object that nothing else relies on.
    Owner().Destroy();
}

namespace {

// The sounds of the screen that asks for the user's age.
class VeldomarAudioPlayerBehaviour final : public AudioTrigger {
public:
    static void Describe(Schema<VeldomarAudioPlayerBehaviour>& schema) {
        using Self = VeldomarAudioPlayerBehaviour;
        // The events have shorter names as members than in data, and the quoted names are the ones
        // that data must use.
        schema.Field("changeClickEventName", &Self::_changeClick)
            .Field("circleShrinkingEventName", &Self::_circleShrinking)
            .Field("continueButtonAppearsEventName", &Self::_continueButtonAppears)
            .Field("sliderAppearsEventName", &Self::_sliderAppears)
            .Operation("PlayChangeClickSound", &Self::PlayChangeClickSound)
            .Operation("PlayCircleShrinkingSound", &Self::PlayCircleShrinkingSound)
            .Operation("PlayContinueButtonAppearsSound", &Self::PlayContinueButtonAppearsSound)
            .Operation("PlaySliderAppearsSound", &Self::PlaySliderAppearsSound);
    }

    void PlayChangeClickSound() const { Post(_changeClick); }
    void PlayCircleShrinkingSound() const { Post(_circleShrinking); }
    void PlayContinueButtonAppearsSound() const { Post(_continueButtonAppears); }
    void PlaySliderAppearsSound() const { Post(_sliderAppears); }

private:
    SoundEvent _changeClick;
    SoundEvent _circleShrinking;
    SoundEvent _continueButtonAppears;
    SoundEvent _sliderAppears;
};

// Offers a pair of sounds as two separate operations. It keeps no state, so data may call either
// one at any time, in any order or twice running.
class EnterAndExitAudioPlayerBehaviour final : public AudioTrigger {
public:
    static void Describe(Schema<EnterAndExitAudioPlayerBehaviour>& schema) {
        schema.Field("enterAudioEventName", &EnterAndExitAudioPlayerBehaviour::_enter)
            .Field("exitAudioEventName", &EnterAndExitAudioPlayerBehaviour::_exit)
            .Operation("PlayEnterAudio", &EnterAndExitAudioPlayerBehaviour::PlayEnterAudio)
            .Operation("PlayExitAudio", &EnterAndExitAudioPlayerBehaviour::PlayExitAudio);
    }

    void PlayEnterAudio() const { Post(_enter); }
    void PlayExitAudio() const { Post(_exit); }

private:
    SoundEvent _enter;
    SoundEvent _exit;
};

// Each call has a wait of its own.
class PlayAudioEventAfterDelayBehaviour final : public AudioTrigger {
public:
    static void Describe(Schema<PlayAudioEventAfterDelayBehaviour>& schema) {
        schema.Field("eventName", &PlayAudioEventAfterDelayBehaviour::_eventName)
            .Field("delay", &PlayAudioEventAfterDelayBehaviour::_delay)
            .Operation("Play", &PlayAudioEventAfterDelayBehaviour::Play);
    }

private:
    // The routine holds no flag that would stop a second one. With a delay of 1 second, calls at 0
    // and 0.2 seconds post at about 1 and 1.2 seconds.
    Engine::Routine Play() {
        co_await Engine::Seconds(_delay);
        // Read after the wait, so the event posted is the one that is set by then.
        Post(_eventName);
    }

    SoundEvent _eventName;
    float _delay = 0;
};

// Ties two sounds to the component's own enabling and disabling, so it needs no operation. The
// second is typically one that stops the first.
class PlayWhileEnabled final : public AudioTrigger {
public:
    static void Describe(Schema<PlayWhileEnabled>& schema) {
        schema.Field("enableSound", &PlayWhileEnabled::_enableSound)
            .Field("disableSound", &PlayWhileEnabled::_disableSound);
    }

private:
    void WhenEnabled() override { Post(_enableSound); }
    // Posted while the component is being disabled, with the same owner as the first sound, so a
    // stopping event reaches the object on which the sound was started.
    void WhenDisabled() override { Post(_disableSound); }

    SoundEvent _enableSound;
    SoundEvent _disableSound;
};

// For a button that opens something with one tap and closes it with the next.
class PlayButtonEnterExit final : public AudioTrigger {
public:
    static void Describe(Schema<PlayButtonEnterExit>& schema) {
        schema.Field("buttonClickSound", &PlayButtonEnterExit::_buttonClickSound)
            .Field("enableSound", &PlayButtonEnterExit::_enableSound)
            .Field("disableSound", &PlayButtonEnterExit::_disableSound);
    }

private:
    void FirstFrame() override {
        // The button must be on the same object. The subscription is made once, in the first
        // frame, and this class does not drop it on disabling.
        Owner().Require<Engine::Button>().Clicked.Subscribe(this, &PlayButtonEnterExit::OnClicked);
    }

    void OnClicked() {
        Post(_buttonClickSound);
        // The flag flips between the two posts, so the second sound tells of the new state: the
        // first click plays the click and the enable sound, the next one the click and the disable
        // sound.
        _isOpen = !_isOpen;
        Post(_isOpen ? _enableSound : _disableSound);
    }

    SoundEvent _buttonClickSound;
    SoundEvent _enableSound;
    SoundEvent _disableSound;
    // Counts this button's clicks and nothing else. If what it opened is closed in another way,
    // the flag does not follow, and the next click plays the disable sound.
    bool _isOpen = false;
};

}  // namespace

REGISTER_COMPONENT(PostAudioEventBehaviour);
REGISTER_COMPONENT(IndexedAudioEventPlayerBehaviour);
REGISTER_COMPONENT(PlaySoundAfterDelay);
REGISTER_COMPONENT(VeldomarAudioPlayerBehaviour);
REGISTER_COMPONENT(EnterAndExitAudioPlayerBehaviour);
REGISTER_COMPONENT(PlayAudioEventAfterDelayBehaviour);
REGISTER_COMPONENT(PlayWhileEnabled);
REGISTER_COMPONENT(PlayButtonEnterExit);

}  // namespace ZorvikVune::AudioEvents
