/*
 * Keeps the latest stretch of what the microphone hears in a ring of samples. Hear writes to the
 * current recording while the speaker's thread may read the same one, so both copy under its lock.
 * A new start makes a new ring, and a holder of the former one keeps it alive.
 */
#include "engine/audio/microphone.h"

#include <algorithm>
#include <limits>

namespace Engine {

// At least one sample, as places are taken modulo the length.
Recording::Recording(int sampleRate, float seconds)
    : _sampleRate(sampleRate),
      _samples(std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(sampleRate) * seconds))) {}

std::size_t Recording::Position() const {
    const std::scoped_lock lock(_lock);
    return _position;
}

void Recording::Write(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(_lock);
    // What would go round more than once is overwritten by its own end anyway.
    const std::size_t kept = std::min(samples.size(), _samples.size());
    // With 10 places, position 8 and 25 samples, the last 10 go in from (8 + 25 - 10) % 10 = 3.
    _position = (_position + samples.size() - kept) % _samples.size();
    for (const std::int16_t sample : samples.last(kept)) {
        _samples[_position] = sample;
        _position = (_position + 1) % _samples.size();
    }
}

void Recording::Read(std::size_t from, std::span<std::int16_t> into) const {
    const std::scoped_lock lock(_lock);
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] = _samples[(from + i) % _samples.size()];
    }
}

// The speaker's thread reads this way, so it allocates nothing.
void Recording::Read(std::size_t from, std::span<float> into) const {
    // This is 32768, so the lowest sample gives exactly -1 and 32767 just under 1.
    constexpr float kFullScale = -static_cast<float>(std::numeric_limits<std::int16_t>::min());
    const std::scoped_lock lock(_lock);
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] = static_cast<float>(_samples[(from + i) % _samples.size()]) / kFullScale;
    }
}

std::shared_ptr<const Recording> Microphone::StartRecording(float loopSeconds, int sampleRate) {
    _recording = std::make_shared<Recording>(sampleRate, loopSeconds);
    return _recording;
}

void Microphone::Hear(std::span<const std::int16_t> samples) {
    if (_recording) {
        _recording->Write(samples);
    }
}

}  // namespace Engine
