// Components whose sound depends on an animator.

#include "app/shell/audio/audio_triggers.h"
#include "app/uikit/animator_state_broadcaster.h"

namespace ZorvikVune::AudioEvents {
namespace {

using Broadcaster = UiTrellon::AnimatorStateBroadcasterBehaviour;
using Engine::Schema;
using Engine::SoundEvent;

// Plays one of two sounds by the value of an animator's bool. It reads the bool when the operation
// is called and subscribes to nothing, so a change of the bool plays no sound by itself.
class PlayAudioEventBasedOnAnimatorBoolValueBehaviour final : public AudioTrigger {
public:
    static void Describe(Schema<PlayAudioEventBasedOnAnimatorBoolValueBehaviour>& schema) {
        using Self = PlayAudioEventBasedOnAnimatorBoolValueBehaviour;
        // The quoted names are the ones that data uses, so they must stay as they are even if a
        // member is renamed.
        schema.Field("animatorStateBroadcaster", &Self::_broadcaster)
            .Field("boolKey", &Self::_boolKey)
            .Field("audioEventKeyWhenTrue", &Self::_whenTrue)
            .Field("audioEventKeyWhenFalse", &Self::_whenFalse)
            .Operation("PlayAudioEventBasedOnAnimatorBool", &Self::Play);
    }

private:
    // Asks for the parameter when the data is read, rather than at the first play.
    void WhenRead() const override {
        if (_broadcaster) {
            _broadcaster->RequireParameter(_boolKey);
        }
    }
    void Play() const { Post(_broadcaster->GetBool(_boolKey) ? _whenTrue : _whenFalse); }

    Engine::Ref<Broadcaster> _broadcaster;
    Engine::DataName _boolKey;
    SoundEvent _whenTrue;
    SoundEvent _whenFalse;
};

// Plays its sound unless the state that the animator entered last is one of the listed ones.
class PlaySoundIfAnimatorStateBroadcasterLastStateEnteredDoesntMatchBehaviour final : public AudioTrigger {
    using Self = PlaySoundIfAnimatorStateBroadcasterLastStateEnteredDoesntMatchBehaviour;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Field("animatorStateBroadcaster", &Self::_broadcaster)
            .Field("targetStateNames", &Self::_targetStateNames)
            .Field("audioEventName", &Self::_audioEventName)
            .Operation("PlaySoundIfAnimatorLastStateEnteredDoesntMatchExpected", &Self::Play);
    }

private:
    void WhenRead() const override {
        // Each listed state is asked for by itself, and an empty list asks for nothing.
        for (const Engine::DataName& name : _targetStateNames) {
            if (_broadcaster) {
                _broadcaster->RequireState(name);
            }
        }
    }

    void Play() const {
        const auto& state = _broadcaster->LastStateEntered();
        // An animator that has entered no state yet counts as a mismatch, so the sound plays. With
        // "Idle" and "Open" listed, a last state of "Open" is silent and "Closed" plays. With an
        // empty list, every call plays.
        if (!state || std::ranges::find(_targetStateNames, state->Name.Name(), &Engine::DataName::Name) ==
                          _targetStateNames.end()) {
            Post(_audioEventName);
        }
    }

    Engine::Ref<Broadcaster> _broadcaster;
    std::vector<Engine::DataName> _targetStateNames;
    SoundEvent _audioEventName;
};

// Answers each setting of one bool. After FadeOut, the next true fades in first.
class PlayAudioEventFromAnimatorProperty final : public AudioTrigger {
    using Self = PlayAudioEventFromAnimatorProperty;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Field("animator", &Self::_animator)
            .Field("animatorBoolName", &Self::_animatorBoolName)
            .Field("eventWhenBoolTrue", &Self::_eventWhenBoolTrue)
            .Field("eventWhenBoolFalse", &Self::_eventWhenBoolFalse)
            .Field("fadeOutEvent", &Self::_fadeOutEvent)
            .Field("fadeInEvent", &Self::_fadeInEvent)
            .Operation("FadeOut", &Self::FadeOut)
            .Operation("FadeIn", &Self::FadeIn);
    }

    void FadeOut() {
        // The mark stays until FadeIn clears it. A false in between still posts its own event and
        // leaves the mark set.
        _faded = true;
        Post(_fadeOutEvent);
    }

    // Serves both as an operation for data and as the step that OnBoolSet takes before a true.
    // Called by data, it clears the mark, so the next true does not fade in again.
    void FadeIn() {
        _faded = false;
        Post(_fadeInEvent);
    }

private:
    void WhenRead() const override {
        if (_animator) {
            _animator->RequireParameter(_animatorBoolName);
        }
    }

    // The subscription lasts while the component is enabled, so settings made while it is disabled
    // are missed and not made up for later.
    void WhenEnabled() override { _animator->BoolSet.Subscribe(this, &Self::OnBoolSet); }

    void WhenDisabled() override {
        // Unlike enabling, disabling copes with an empty reference.
        if (_animator) {
            _animator->BoolSet.UnsubscribeAll(this);
        }
    }

    void OnBoolSet(const std::string& name, bool value) {
        // The broadcaster reports its other bools here too, and they are passed over.
        if (name != _animatorBoolName) {
            return;
        }
        // The fade-in must be posted before the sound that it makes audible. After FadeOut, a
        // first true posts the fade-in and then the true event, and a second true posts the true
        // event alone.
        if (value && _faded) {
            FadeIn();
        }
        Post(value ? _eventWhenBoolTrue : _eventWhenBoolFalse);
    }

    Engine::Ref<Broadcaster> _animator;
    Engine::DataName _animatorBoolName = "On";
    SoundEvent _eventWhenBoolTrue;
    SoundEvent _eventWhenBoolFalse;
    SoundEvent _fadeOutEvent;
    SoundEvent _fadeInEvent;
    // Not reset on disabling, so a fade-out is remembered until the component is enabled again.
    bool _faded = false;
};

}  // namespace

REGISTER_COMPONENT(PlayAudioEventBasedOnAnimatorBoolValueBehaviour);
REGISTER_COMPONENT(PlaySoundIfAnimatorStateBroadcasterLastStateEnteredDoesntMatchBehaviour);
REGISTER_COMPONENT(PlayAudioEventFromAnimatorProperty);

}  // namespace ZorvikVune::AudioEvents
