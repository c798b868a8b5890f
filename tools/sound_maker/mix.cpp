#include "tools/sound_maker/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "tools/sound_maker/loudness.h"

namespace SoundMaker {
namespace {

// A peak above its category's ceiling is limited, lightly: the loudness comes from the gain and the sound's body, so
// that a recipe which needs more than a dB off its peaks wants another body.
constexpr float kLimiterAttackSeconds = 0.002f;
constexpr float kLimiterReleaseSeconds = 0.08f;
// Rounds of bringing a sound to its loudness, each of which limits what the gain brought over the ceiling.
constexpr int kRounds = 3;
// A steady offset is taken out below this.
constexpr float kDcBlockHertz = 10;
// A sound ends where it falls this far under its peak, faded out over the time before: as long as it takes for its
// last 10 ms to lie this far under its loudest, so that it is heard to end rather than to be cut off, and no longer
// than a share of it or 0.2 s.
constexpr float kTailDecibels = -60;
constexpr float kTailFadeSeconds = 0.01f;
constexpr double kEndUnderLoudestDecibels = -32;
constexpr double kMostFadeShare = 0.5;
constexpr double kMostFadeSeconds = 0.2;
constexpr float kInaudible = 0.001f;
// A track is ridden like a gentle bus compressor: where its level rises this far over the track's mean, each dB more
// is let through as a third of one, so that its loudest bars and drum hits come nearer its body and the mix can play it
// louder with less limiting. The gain follows the level's envelope, so the waves keep their shape.
constexpr float kRideOverMeanDecibels = 6;
constexpr float kRideRatio = 3;
constexpr float kRideAttackSeconds = 0.005f;
constexpr float kRideReleaseSeconds = 0.2f;
// Then its hits are ridden down to near the level around them, as a drum bus's compressor would: where the envelope
// rises this far over the level of the last moments, each dB more is let through as a quarter of one. This keeps the
// sections' loudness apart, and the track's peaks low enough that the mix can play it louder than it is made with its
// limiter left to the effects.
constexpr float kHitsOverLevelDecibels = 5;
constexpr float kHitsRatio = 4;
constexpr float kHitsAttackSeconds = 0.002f;
constexpr float kHitsReleaseSeconds = 0.08f;
constexpr float kLevelSeconds = 0.3f;
// An effect's peaks are ridden down in the same way, but more firmly, where they rise this far over its loudest 400 ms,
// so that the mix can play it over the music without its limiter: a crack or a click, not only a body, otherwise
// reaches the ceiling, and two effects together reach it sooner.
constexpr float kEffectPeakOverDecibels = 5;
constexpr float kEffectPeakRatio = 8;
constexpr size_t kMomentSamples = kSampleRate * 4 / 10;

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

// A loop goes round, so its mean is taken off; anything else goes through a filter that lets no offset stay.
void RemoveDc(Samples& samples, bool loop) {
    if (loop) {
        double sum = 0;
        for (const float sample : samples) {
            sum += sample;
        }
        const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
        for (float& sample : samples) {
            sample -= mean;
        }
        return;
    }
    const float keep = 1 - 2 * std::numbers::pi_v<float> * kDcBlockHertz / kSampleRate;
    float before = 0;
    float out = 0;
    for (float& sample : samples) {
        out = sample - before + keep * out;
        before = sample;
        sample = out;
    }
}

// Cuts what lies under the tail's threshold after the last sample above it, and fades out the end, which falls as the
// cube of the time left: a fade that a sound with a body to its end needs some 30 ms of. The same fade is given to
// `alike`.
void FadeTail(Samples& samples, Samples& alike) {
    const float threshold = Peak(samples) * std::pow(10.0f, kTailDecibels / 20);
    const auto last =
        std::ranges::find_if(samples | std::views::reverse, [&](float sample) { return std::abs(sample) > threshold; });
    const auto length = static_cast<size_t>(std::ranges::rend(samples) - last);
    samples.resize(length);
    alike.resize(length);
    const auto mostFade =
        std::min(static_cast<size_t>(kMostFadeShare * static_cast<double>(length)), SamplesIn(kMostFadeSeconds));
    const Samples unfaded = samples;
    for (size_t fade = std::min(length, SamplesIn(kTailFadeSeconds));; fade += SamplesIn(kTailFadeSeconds)) {
        samples = unfaded;
        for (size_t index = 0; index < fade; ++index) {
            samples[length - 1 - index] *= std::pow(static_cast<float>(index) / static_cast<float>(fade), 3.0f);
        }
        if (EndUnderLoudest(samples) <= kEndUnderLoudestDecibels || fade + SamplesIn(kTailFadeSeconds) > mostFade) {
            for (size_t index = 0; index < fade; ++index) {
                alike[length - 1 - index] *= std::pow(static_cast<float>(index) / static_cast<float>(fade), 3.0f);
            }
            return;
        }
    }
}

// Brings a loop's peaks nearer its mean level. The envelope runs round the loop once before it rides it, so that it
// enters the start as it left the end and the seam stays smooth.
void Ride(Samples& samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += static_cast<double>(sample) * sample;
    }
    const auto mean = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    const float threshold = mean * std::pow(10.0f, kRideOverMeanDecibels / 20);
    const float attack = 1 - std::exp(-1 / (kRideAttackSeconds * kSampleRate));
    const float release = 1 - std::exp(-1 / (kRideReleaseSeconds * kSampleRate));
    float envelope = 0;
    const auto follow = [&](float sample) {
        const float level = std::abs(sample);
        envelope += (level - envelope) * (level > envelope ? attack : release);
    };
    for (const float sample : samples) {
        follow(sample);
    }
    for (float& sample : samples) {
        follow(sample);
        if (envelope > threshold) {
            sample *= std::pow(envelope / threshold, 1 / kRideRatio - 1);
        }
    }
}

// The least of the gains that each sample needs, reached smoothly from either side: it falls over the attack before a
// sample that needs it and comes back over the release after. A loop is taken as one pass, which at most dips the gain
// a little early at its end.
Samples SmoothGain(Samples needed, float attackSeconds, float releaseSeconds) {
    const float release = 1 - std::exp(-1 / (releaseSeconds * kSampleRate));
    const float attack = 1 - std::exp(-1 / (attackSeconds * kSampleRate));
    float held = 1;
    for (float& gain : needed) {
        held = std::min(gain, held + (1 - held) * release);
        gain = held;
    }
    held = 1;
    for (float& gain : std::ranges::reverse_view(needed)) {
        held = std::min(gain, held + (1 - held) * attack);
        gain = held;
    }
    return needed;
}

// Rides each sample down where it rises over its threshold.
void RideOver(Samples& samples, const Samples& thresholds, float ratio) {
    Samples needed(samples.size());
    for (size_t index = 0; index < samples.size(); ++index) {
        const float over = std::abs(samples[index]) / thresholds[index];
        needed[index] = over > 1 ? std::pow(over, 1 / ratio - 1) : 1;
    }
    const Samples gain = SmoothGain(std::move(needed), kHitsAttackSeconds, kHitsReleaseSeconds);
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= gain[index];
    }
}

// A track's hits, over the level of the moments before them, which follows the loop round from its end.
void RideHits(Samples& samples) {
    const float over = std::pow(10.0f, kHitsOverLevelDecibels / 20);
    const float levelShare = 1 - std::exp(-1 / (kLevelSeconds * kSampleRate));
    float square = 0;
    for (const float sample : samples) {
        square += (sample * sample - square) * levelShare;
    }
    Samples thresholds(samples.size());
    for (size_t index = 0; index < samples.size(); ++index) {
        square += (samples[index] * samples[index] - square) * levelShare;
        thresholds[index] = std::sqrt(square) * over;
    }
    RideOver(samples, thresholds, kHitsRatio);
}

// An effect's peaks, over its loudest 400 ms, or its whole length where it is shorter.
void RidePeaks(Samples& samples) {
    const size_t window = std::min(samples.size(), kMomentSamples);
    double sum = 0;
    double loudest = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        sum += static_cast<double>(samples[index]) * samples[index];
        if (index >= window) {
            sum -= static_cast<double>(samples[index - window]) * samples[index - window];
        }
        loudest = std::max(loudest, sum);
    }
    const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    RideOver(samples, Samples(samples.size(), level * std::pow(10.0f, kEffectPeakOverDecibels / 20)), kEffectPeakRatio);
}

// The least gain that keeps each sample under the ceiling.
Samples LimiterGain(const Samples& samples, float ceiling) {
    Samples needed(samples.size());
    for (size_t index = 0; index < samples.size(); ++index) {
        needed[index] = std::abs(samples[index]) > ceiling ? ceiling / std::abs(samples[index]) : 1;
    }
    return SmoothGain(std::move(needed), kLimiterAttackSeconds, kLimiterReleaseSeconds);
}

// Brings the sound to its loudness; what the gain brings over the ceiling is limited. `unlimited` is the same at the
// same gain, with nothing limited.
Samples BringToLoudness(const Samples& mix, const Recipe& recipe, Samples& unlimited) {
    const float ceiling = std::pow(10.0f, recipe.category->ceiling / 20);
    double gain = 1;
    Samples samples = mix;
    for (int round = 0; round < kRounds; ++round) {
        gain *= std::pow(10, (recipe.TargetLoudness() - HeardLoudness(AsHeard(samples, recipe), recipe)) / 20);
        unlimited = mix;
        for (float& sample : unlimited) {
            sample *= static_cast<float>(gain);
        }
        samples = unlimited;
        if (Peak(samples) <= ceiling) {
            break;
        }
        const Samples limiting = LimiterGain(samples, ceiling);
        for (size_t index = 0; index < samples.size(); ++index) {
            samples[index] *= limiting[index];
        }
    }
    return samples;
}

}  // namespace

Samples Mix(const Recipe& recipe, Samples* unlimited) {
    double loopSeconds = recipe.seconds;
    for (const Layer& layer : recipe.layers) {
        loopSeconds = std::max(loopSeconds, recipe.loop ? layer.length : 0);
    }
    Samples mix;
    uint32_t seed = recipe.seed;
    for (Layer layer : recipe.layers) {
        if (recipe.loop && !recipe.music) {
            // Round a loop that it fills, a tone rises at the start as long as its tail, wrapped round, falls there,
            // so that the two add up to its level and the seam does not tick.
            layer.timbre.attack = layer.timbre.release = std::max(layer.timbre.attack, layer.timbre.release);
        }
        Add(mix, RenderLayer(layer, loopSeconds, seed), 0, layer.gain);
    }
    if (loopSeconds > 0) {
        WrapRound(mix, SamplesIn(loopSeconds));
    }

    if (Peak(mix) < kInaudible) {
        return {};
    }
    if (recipe.music) {
        Ride(mix);
        RideHits(mix);
    } else {
        RidePeaks(mix);
    }
    RemoveDc(mix, recipe.loop);
    Samples atGain;
    Samples made = BringToLoudness(mix, recipe, atGain);
    if (!recipe.loop) {
        FadeTail(made, atGain);
    }
    if (unlimited) {
        *unlimited = std::move(atGain);
    }
    return made;
}

}  // namespace SoundMaker
