/*
 * Holds a made clip or a recording and has the Audio system play it, keeping the id that comes
 * back in _playing. Stopping, volume changes and queries go through that id. Play and both clip
 * setters stop the former sound first, since a new id overwrites the old.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("volume", &AudioSource::_volume)
        .Field("playWhenEnabled", &AudioSource::_playWhenEnabled)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
    _recording.reset();
}

void AudioSource::SetClip(std::shared_ptr<const Recording> recording) {
    Stop();
    // Play prefers a recording, so each setter empties the other's field.
    _clip = {};
    _recording = std::move(recording);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Use<Audio>().SetVolume(_playing, _volume);
}

void AudioSource::Play() {
    Stop();
    // SetLoop only stores its flag, so a change counts from the next Play.
    _playing = _recording ? Use<Audio>().PlayRecording(_recording, _volume, _loop)
                          : Use<Audio>().PlayClip(_clip, _volume, _loop);
}

void AudioSource::Stop() {
    Use<Audio>().Stop(_playing);
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().IsPlaying(_playing);
}

void AudioSource::GetOutputData(std::span<float> samples) const {
    Use<Audio>().OutputOf(_playing, samples);
}

void AudioSource::WhenEnabled() {
    if (_playWhenEnabled) {
        Play();
    }
}

void AudioSource::WhenDisabled() {
    Stop();
}

}  // namespace Engine
