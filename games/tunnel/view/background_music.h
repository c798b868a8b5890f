#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Loops one clip, and fades it out before the next. It is made on first use, and outlives every scene.
class BackgroundMusicController final : public Engine::Component {
public:
    static BackgroundMusicController& Instance();

    void Play(const Engine::AudioClip& clip);
    void Stop();

    void SetPlayVolume(float volume) { _playVolume = volume; }
    void SetFadeVelocity(float volumePerSecond) { _fadeVelocity = volumePerSecond; }

private:
    void EachFrame() override;
    void Start(const Engine::AudioClip& clip);

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _playVolume = 1;
    float _fadeVelocity = 2;
    std::optional<Engine::AudioClip> _audioOnDeck;
};

// Gives the music controller a scene's settings, and its first clip if it has one.
class BackgroundMusicConfiguration final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BackgroundMusicConfiguration>& schema);

private:
    void WhenCreated() override;

    float _playVolume = 1;
    float _fadeVelocity = 2;
    std::optional<Engine::AudioClip> _initialAudio;
};

}  // namespace ZorvikVune::Games::Rivizaru
