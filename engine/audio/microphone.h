#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/scene/system.h"

namespace Engine {

// A clip that a microphone fills round and round: mono 16-bit samples. The speaker reads it on its own thread.
class Recording {
public:
    Recording(int sampleRate, float seconds);

    int SampleRate() const { return _sampleRate; }
    std::size_t Length() const { return _samples.size(); }
    // Where the next sample goes; it wraps to 0 past the end.
    std::size_t Position() const;

    void Write(std::span<const std::int16_t> samples);
    // From a place in the loop on, wrapping at its end.
    void Read(std::size_t from, std::span<std::int16_t> into) const;
    // From -1 to 1.
    void Read(std::size_t from, std::span<float> into) const;

private:
    int _sampleRate;
    mutable std::mutex _lock;
    std::vector<std::int16_t> _samples;
    std::size_t _position = 0;
};

// The phone's default microphone, which the host feeds with what it hears. It keeps it only while recording.
class Microphone final : public System {
public:
    // Into a new clip of that length, which it fills round and round until the recording ends.
    std::shared_ptr<const Recording> StartRecording(float loopSeconds, int sampleRate);
    void EndRecording() { _recording.reset(); }
    bool IsRecording() const { return _recording != nullptr; }
    // In the clip; 0 before anything is heard, and again each time round.
    std::size_t Position() const { return _recording ? _recording->Position() : 0; }

    // For the host, as often as it likes.
    void Hear(std::span<const std::int16_t> samples);

private:
    std::shared_ptr<Recording> _recording;
};

}  // namespace Engine
