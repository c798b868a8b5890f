#include "tools/sound_maker/mix.h"

#include <algorithm>
#include <cmath>

namespace SoundMaker {
namespace {

// At level 1: the highest peak, and the root mean square of the loudest moment. Both leave room for several at once.
constexpr float kPeak = 0.7f;
constexpr float kEffectLoudness = 0.25f;
constexpr float kMusicLoudness = 0.17f;
constexpr size_t kMomentSamples = kSampleRate / 10;
constexpr float kInaudible = 0.001f;

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

void Add(Samples& mix, const Samples& samples, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t index = 0; index < samples.size(); ++index) {
        mix[start + index] += samples[index] * gain;
    }
}

void AddEcho(Samples& samples, const Modulation& echo) {
    const size_t delay = SamplesIn(echo.rate);
    samples.resize(samples.size() +
                   delay * static_cast<size_t>(std::ceil(std::log(kInaudible) / std::log(echo.depth))));
    // Each repeat is a little duller than the one before.
    float dulled = 0;
    for (size_t index = delay; index < samples.size(); ++index) {
        dulled = std::lerp(dulled, samples[index - delay], 0.5f);
        samples[index] += dulled * echo.depth;
    }
}

// With a positive length to fill, the layer repeats up to there.
Samples RenderLayer(const Layer& layer, double secondsToFill, uint32_t& seed) {
    constexpr double kSlackSeconds = 1e-4;
    Samples samples;
    double offset = 0;
    do {
        for (const Tone& tone : layer.tones) {
            if (offset == 0 || offset + tone.start < secondsToFill - kSlackSeconds) {
                seed += 0x9E3779B9;
                Add(samples, RenderTone(layer.timbre, tone, seed), SamplesIn(offset + tone.start), 1);
            }
        }
        offset += layer.length;
    } while (offset < secondsToFill - kSlackSeconds);
    if (layer.echo.depth > 0) {
        AddEcho(samples, layer.echo);
    }
    return samples;
}

// What rings on past the end of a loop is heard at its start.
void WrapRound(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) {
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

float Loudness(const Samples& samples) {
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const float leaving = index < kMomentSamples ? 0 : samples[index - kMomentSamples];
        energy += samples[index] * samples[index] - leaving * leaving;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kMomentSamples));
}

void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) {
        bytes.push_back(static_cast<char>(value >> 8 * byte));
    }
}

}  // namespace

Samples Mix(const Recipe& recipe) {
    double loopSeconds = 0;
    for (const Layer& layer : recipe.layers) {
        loopSeconds = std::max(loopSeconds, recipe.loop ? layer.length : 0);
    }
    Samples mix;
    uint32_t seed = 0;
    for (const Layer& layer : recipe.layers) {
        Add(mix, RenderLayer(layer, loopSeconds, seed), 0, layer.gain);
    }
    if (loopSeconds > 0) {
        WrapRound(mix, SamplesIn(loopSeconds));
    }

    float peak = 0;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < kInaudible) {
        return {};
    }
    const float loudness = recipe.music ? kMusicLoudness : kEffectLoudness;
    const float gain = recipe.level * std::min(kPeak / peak, loudness / Loudness(mix));
    for (float& sample : mix) {
        sample *= gain;
    }
    return mix;
}

std::string EncodeWave(const Samples& samples) {
    constexpr size_t kHeaderBytesAfterSize = 36;
    const size_t dataBytes = samples.size() * sizeof(int16_t);
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format: plain samples, of one channel.
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * sizeof(int16_t), 4);
    AppendLittleEndian(bytes, sizeof(int16_t), 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        AppendLittleEndian(bytes, static_cast<size_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return bytes;
}

}  // namespace SoundMaker
