#include "tools/sound_maker/mix.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_maker/loudness.h"

namespace SoundMaker {
namespace {

// The highest peak, which leaves room for several sounds at once.
constexpr float kPeak = 0.7f;
constexpr float kInaudible = 0.001f;
// Enough rounds of bringing a sound to its loudness and rounding off its peaks to settle within a tenth of a dB.
constexpr int kRounds = 6;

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

// Each hit of a drum, each note, a little different from the last, as a player's would be.
void Vary(Tone& tone, float cents, uint32_t seed) {
    if (cents > 0) {
        const auto share = [&](int shift) { return static_cast<float>((seed >> shift) & 0xFF) / 255; };
        tone.pitchFactor *= std::exp2((share(0) * 2 - 1) * cents / 1200);
        tone.strength *= 1 - share(8) * cents / 100;
    }
}

// With a positive length to fill, the layer repeats up to there.
Samples RenderLayer(const Layer& layer, double secondsToFill, uint32_t& seed) {
    constexpr double kSlackSeconds = 1e-4;
    // Without noise or variation a tone sounds the same each time round, so it is made once.
    const bool repeatsAlike = layer.vary == 0 && layer.timbre.noise == 0 && layer.timbre.wave != Wave::Noise;
    std::vector<Samples> made(layer.tones.size());
    Samples samples;
    const std::vector<Stretch> whole{{.start = 0, .end = secondsToFill}};
    for (const Stretch& stretch : layer.plays.empty() ? whole : layer.plays) {
        double offset = stretch.start;
        do {
            for (size_t index = 0; index < layer.tones.size(); ++index) {
                Tone tone = layer.tones[index];
                if (secondsToFill > 0 && offset + tone.start >= stretch.end - kSlackSeconds) {
                    continue;
                }
                seed += 0x9E3779B9;
                Vary(tone, layer.vary, seed);
                if (!repeatsAlike || made[index].empty()) {
                    made[index] = RenderTone(layer.timbre, tone, seed);
                }
                Add(samples, made[index], SamplesIn(offset + tone.start), 1);
            }
            offset += layer.length;
        } while (offset < stretch.end - kSlackSeconds);
    }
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

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Brings the sound to its loudness. Peaks that would pass the highest are rounded off, as a limiter would.
void BringToLoudness(Samples& samples, const Recipe& recipe) {
    for (int round = 0; round < kRounds; ++round) {
        const double gain =
            std::pow(10, (recipe.TargetLoudness() - HeardLoudness(AsHeard(samples, recipe), recipe)) / 20);
        for (float& sample : samples) {
            sample *= static_cast<float>(gain);
        }
        if (Peak(samples) <= kPeak) {
            return;
        }
        for (float& sample : samples) {
            sample = kPeak * std::tanh(sample / kPeak);
        }
    }
}

void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) {
        bytes.push_back(static_cast<char>(value >> 8 * byte));
    }
}

}  // namespace

Samples Mix(const Recipe& recipe) {
    double loopSeconds = recipe.seconds;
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

    if (Peak(mix) < kInaudible) {
        return {};
    }
    BringToLoudness(mix, recipe);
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
