#include "tools/sound_maker/tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace SoundMaker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHighestHertz = 0.45f * kSampleRate;
// A tone made faster than the sample rate is brought down to it through a windowed sinc that passes up to 18 kHz and
// takes 80 dB off from 22 kHz, where what lies above would fold back: it spans this many samples of the sound on
// either side.
constexpr int kDownSpan = 28;
constexpr double kDownCutoffHertz = 20000;
constexpr double kDownKaiserBeta = 8;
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

// The step in the wave is rounded off over a sample either side, which keeps high notes from aliasing much; the tone
// being made faster than the sample rate does the rest.
float Saw(float phase, float step) {
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    Oscillator(float detuneCents, float rate) : _ratio(std::exp2(detuneCents / 1200)), _rate(rate) {}

    float Next(const Timbre& timbre, float hertz, float envelope) {
        const float step = std::min(hertz * _ratio, kHighestHertz) / _rate;
        _phase = Advance(_phase, step);
        auto phase = static_cast<float>(_phase);
        if (timbre.fm.depth > 0) {
            _modulatorPhase = Advance(_modulatorPhase, step * timbre.fm.rate);
            const auto modulator = static_cast<float>(_modulatorPhase);
            phase = Fraction(phase + std::sin(kTurn * modulator) * timbre.fm.depth * envelope / kTurn);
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
    // The phases are kept finer than a sample's value, or a low tone made many times faster wavers in pitch.
    static double Advance(double phase, float step) {
        phase += step;
        return phase - std::floor(phase);
    }

    float _ratio;
    float _rate;
    double _phase = 0;
    double _modulatorPhase = 0;
};

// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    Filter(float resonance, float rate) : _damping(std::numbers::sqrt2_v<float> * (1 - resonance)), _rate(rate) {}

    void Tune(float hertz) { _gain = std::tan(kTurn / 2 * std::min(hertz, 0.45f * _rate) / _rate); }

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
    float _rate;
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

double Bessel0(double x) {
    double sum = 1;
    double term = 1;
    for (int index = 1; term > 1e-12 * sum; ++index) {
        term *= std::pow(x / (2 * index), 2);
        sum += term;
    }
    return sum;
}

// The taps that bring a sound made that many times faster down to the sample rate, from the earliest to the latest.
std::vector<float> DownTaps(int factor) {
    const int half = kDownSpan * factor;
    std::vector<float> taps(2 * half + 1);
    const double cutoff = kDownCutoffHertz / (kSampleRate * factor);
    double sum = 0;
    for (int index = -half; index <= half; ++index) {
        const double at = static_cast<double>(index) / half;
        const double sinc =
            index == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * index) / (std::numbers::pi * index);
        const double tap = sinc * Bessel0(kDownKaiserBeta * std::sqrt(1 - at * at)) / Bessel0(kDownKaiserBeta);
        taps[index + half] = static_cast<float>(tap);
        sum += tap;
    }
    for (float& tap : taps) {
        tap = static_cast<float>(tap / sum);
    }
    return taps;
}

// Every factor-th sample, through the taps centred on it.
Samples Down(const Samples& fast, int factor) {
    const std::vector<float> taps = DownTaps(factor);
    const auto half = static_cast<std::ptrdiff_t>(taps.size() / 2);
    Samples samples(fast.size() / factor);
    for (size_t index = 0; index < samples.size(); ++index) {
        const auto centre = static_cast<std::ptrdiff_t>(index) * factor;
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, centre - half);
        const std::ptrdiff_t last = std::min<std::ptrdiff_t>(std::ssize(fast) - 1, centre + half);
        // In lanes, which the compiler makes one vector.
        constexpr std::ptrdiff_t kLanes = 8;
        std::array<float, kLanes> sums{};
        const float* from = fast.data() + first;
        const float* tap = taps.data() + (first - centre + half);
        std::ptrdiff_t at = 0;
        for (; at + kLanes <= last + 1 - first; at += kLanes) {
            for (std::ptrdiff_t lane = 0; lane < kLanes; ++lane) {
                sums[lane] += from[at + lane] * tap[at + lane];
            }
        }
        for (; at <= last - first; ++at) {
            sums[0] += from[at] * tap[at];
        }
        samples[index] = std::accumulate(sums.begin(), sums.end(), 0.0f);
    }
    return samples;
}

}  // namespace

bool CanAlias(const Timbre& timbre) {
    return (timbre.wave != Wave::Sine && timbre.wave != Wave::Noise) || timbre.fm.depth > 0 || timbre.drive > 0;
}

Samples RenderTone(const Timbre& timbre, const Tone& tone, uint32_t seed, int oversampling) {
    const int factor = CanAlias(timbre) ? oversampling : 1;
    const auto rate = static_cast<float>(kSampleRate * factor);
    const auto length = static_cast<float>(tone.length);
    const float noiseShare = timbre.wave == Wave::Noise ? 1 : timbre.noise;
    Oscillator lower(-timbre.detune, rate);
    Oscillator upper(timbre.detune, rate);
    Filter lowpass(timbre.resonance, rate);
    Filter highpass(timbre.lowpass.empty() ? timbre.resonance : 0, rate);
    float hertz = 0;
    float tremolo = 1;
    float noise = 0;
    float envelope = 0;
    const float driven = timbre.drive > 0 ? std::tanh(timbre.drive) : 1;

    const auto count = static_cast<size_t>((length + std::max(timbre.release, kShortestRampSeconds)) * kSampleRate);
    Samples samples(count * factor);
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / rate;
        if (index % (kControlSamples * factor) == 0) {
            const float bend = std::sin(kTurn * timbre.vibrato.rate * time) * timbre.vibrato.depth;
            hertz = At(timbre.pitch, time / length) * tone.pitchFactor * std::exp2(bend / 12);
            tremolo = 1 - timbre.tremolo.depth * (1 - std::cos(kTurn * timbre.tremolo.rate * time)) / 2;
            lowpass.Tune(timbre.lowpass.empty() ? rate : At(timbre.lowpass, time / length));
            highpass.Tune(timbre.highpass.empty() ? 0 : At(timbre.highpass, time / length));
        }
        // One noise and one step of the envelope a sample of the sound, held, so that a tone has the same noise
        // however fast it is made.
        if (index % factor == 0) {
            noise = NextNoise(seed);
            envelope = Envelope(timbre, length, time);
        }
        float sample = lower.Next(timbre, hertz, envelope);
        if (timbre.detune > 0) {
            // Unequal, so that the two never cancel out.
            sample = 0.65f * sample + 0.35f * upper.Next(timbre, hertz, envelope);
        }
        sample = highpass.High(lowpass.Low(std::lerp(sample, noise, noiseShare))) * envelope;
        if (timbre.drive > 0) {
            sample = std::tanh(sample * timbre.drive) / driven;
        }
        samples[index] = sample * tremolo * tone.strength;
    }
    return factor > 1 ? Down(samples, factor) : samples;
}

}  // namespace SoundMaker
