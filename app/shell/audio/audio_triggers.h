#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace ZorvikVune::AudioEvents {

// The base of the components by which data plays sounds, which are posted on their own object.
class AudioTrigger : public Engine::Component {
protected:
    // An event that was left out does nothing.
    void Post(const Engine::SoundEvent& event) const;
};

// Starts a sound, and stops it.
class PostAudioEventBehaviour final : public AudioTrigger {
public:
    static void Describe(Engine::Schema<PostAudioEventBehaviour>& schema);

    void PostPlayEvent() const { Post(_audioPlayEventName); }
    void PostStopEvent() const { Post(_audioStopEventName); }

private:
    Engine::SoundEvent _audioPlayEventName;
    Engine::SoundEvent _audioStopEventName;
};

// Plays one of a list; an index outside it plays nothing.
class IndexedAudioEventPlayerBehaviour final : public AudioTrigger {
public:
    static void Describe(Engine::Schema<IndexedAudioEventPlayerBehaviour>& schema);

    void PlayAudioEvent(int index) const;

private:
    std::vector<Engine::SoundEvent> _eventNames;
    bool _suppressIfDialogShowing = false;
};

// Plays a clip once after a delay, and destroys its object.
class PlaySoundAfterDelay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaySoundAfterDelay>& schema);

    Engine::AudioClip Sound;
    float Delay = 0;
    float Volume = 1;

private:
    void FirstFrame() override { StartRoutine(Play()); }
    Engine::Routine Play();
};

}  // namespace ZorvikVune::AudioEvents
