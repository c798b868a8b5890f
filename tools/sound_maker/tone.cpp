#include "tools/sound_maker/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundMaker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHighestHertz = 0.45f * kSampleRate;
// Any edge quicker than this clicks.
constexpr float kShortestRampSeconds = 0.001f;
// A decay falls by this many powers of e, some 40 dB, in its time.
constexpr float kDecayDepth = 4.6f;
// Pitch and filters move once in this many samples.
constexpr size_t kControlSamples = 8;

// Even in pitch, not in hertz.
float At(const Sweep& sweep, float progress) {
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float next = sweep[std::min(index + 1, sweep.size() - 1)];
    return sweep[index] * std::pow(next / sweep[index], place - static_cast<float>(index));
}

float Fraction(float turns) {
    return turns - std::floor(turns);
}

// The step in the wave is rounded off over a sample either side, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    explicit Oscillator(float detuneCents) : _ratio(std::exp2(detuneCents / 1200)) {}

    float Next(const Timbre& timbre, float hertz, float envelope) {
        const float step = std::min(hertz * _ratio, kHighestHertz) / kSampleRate;
        _phase = Fraction(_phase + step);
        float phase = _phase;
        if (timbre.fm.depth > 0) {
            _modulatorPhase = Fraction(_modulatorPhase + step * timbre.fm.rate);
            phase = Fraction(phase + std::sin(kTurn * _modulatorPhase) * timbre.fm.depth * envelope / kTurn);
        }
        switch (timbre.wave) {
            case Wave::Triangle:
                return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
            case Wave::Square:
                return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
            case Wave::Pulse:
                return Saw(phase, step) - Saw(Fraction(phase + 0.25f), step);
            case Wave::Saw:
                return Saw(phase, step);
            default:
                return std::sin(kTurn * phase);
        }
    }

private:
    float _ratio;
    float _phase = 0;
    float _modulatorPhase = 0;
};

// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    explicit Filter(float resonance) : _damping(std::numbers::sqrt2_v<float> * (1 - resonance)) {}

    void Tune(float hertz) { _gain = std::tan(kTurn / 2 * std::min(hertz, kHighestHertz) / kSampleRate); }

    float High(float input) {
        const float high = (input - (_damping + _gain) * _bandState - _lowState) / (1 + _gain * (_damping + _gain));
        const float band = _gain * high + _bandState;
        _low = _gain * band + _lowState;
        _bandState = _gain * high + band;
        _lowState = _gain * band + _low;
        return high;
    }

    float Low(float input) {
        High(input);
        return _low;
    }

private:
    float _damping;
    float _gain = 0;
    float _bandState = 0;
    float _lowState = 0;
    float _low = 0;
};

float Envelope(const Timbre& timbre, float length, float time) {
    const float attack = std::max(timbre.attack, kShortestRampSeconds);
    const float decay = std::max(timbre.decay.value_or(length - attack), kShortestRampSeconds);
    const float fallen = std::exp(-kDecayDepth * std::max(0.0f, time - attack) / decay);
    const float held = std::min(1.0f, time / attack) * std::lerp(timbre.sustain, 1.0f, fallen);
    return held * std::clamp(1 - (time - length) / std::max(timbre.release, kShortestRampSeconds), 0.0f, 1.0f);
}

float NextNoise(uint32_t& state) {
    state = state * 1664525 + 1013904223;
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
}

}  // namespace

Samples RenderTone(const Timbre& timbre, const Tone& tone, uint32_t seed) {
    const auto length = static_cast<float>(tone.length);
    const float noiseShare = timbre.wave == Wave::Noise ? 1 : timbre.noise;
    Oscillator lower(-timbre.detune);
    Oscillator upper(timbre.detune);
    Filter lowpass(timbre.resonance);
    Filter highpass(timbre.lowpass.empty() ? timbre.resonance : 0);
    float hertz = 0;
    float tremolo = 1;

    Samples samples(static_cast<size_t>((length + std::max(timbre.release, kShortestRampSeconds)) * kSampleRate));
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / kSampleRate;
        if (index % kControlSamples == 0) {
            const float bend = std::sin(kTurn * timbre.vibrato.rate * time) * timbre.vibrato.depth;
            hertz = At(timbre.pitch, time / length) * tone.pitchFactor * std::exp2(bend / 12);
            tremolo = 1 - timbre.tremolo.depth * (1 - std::cos(kTurn * timbre.tremolo.rate * time)) / 2;
            lowpass.Tune(timbre.lowpass.empty() ? kHighestHertz : At(timbre.lowpass, time / length));
            highpass.Tune(timbre.highpass.empty() ? 0 : At(timbre.highpass, time / length));
        }
        const float envelope = Envelope(timbre, length, time);
        float sample = lower.Next(timbre, hertz, envelope);
        if (timbre.detune > 0) {
            // Unequal, so that the two never cancel out.
            sample = 0.65f * sample + 0.35f * upper.Next(timbre, hertz, envelope);
        }
        sample = highpass.High(lowpass.Low(std::lerp(sample, NextNoise(seed), noiseShare))) * envelope;
        if (timbre.drive > 0) {
            sample = std::tanh(sample * timbre.drive) / std::tanh(timbre.drive);
        }
        samples[index] = sample * tremolo * tone.strength;
    }
    return samples;
}

}  // namespace SoundMaker
