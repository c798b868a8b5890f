#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {

class Recording;

// Plays one clip at a time, until it is stopped or disabled. The clip is a made sound or a recording.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip& Clip() const { return _clip; }
    bool HasClip() const { return _clip || _recording; }
    // Each stops the former one.
    void SetClip(AudioClip clip);
    void SetClip(std::shared_ptr<const Recording> recording);
    void ClearClip() { SetClip(AudioClip()); }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // What it has played last, the newest sample last; silence but for a recording.
    void GetOutputData(std::span<float> samples) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    AudioClip _clip;
    std::shared_ptr<const Recording> _recording;
    bool _loop = false;
    float _volume = 1;
    bool _playWhenEnabled = false;
    PlayingId _playing = 0;
};

}  // namespace Engine
