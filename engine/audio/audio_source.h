#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays one clip at a time, until it is stopped or disabled.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip& Clip() const { return _clip; }
    // Stops the former one.
    void SetClip(AudioClip clip);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    AudioClip _clip;
    bool _loop = false;
    float _volume = 1;
    bool _playWhenEnabled = false;
    PlayingId _playing = 0;
};

}  // namespace Engine
