#include "tests/journeys/mix/heard_mix.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "tools/sound_maker/loudness.h"

namespace Tools {
namespace {

using SoundMaker::Samples;

constexpr float kFullScale = 32767.0f / 32768;
constexpr double kSpeakerHertz = 350;
// Quieter than these, the music or the effects are not playing in a block: the effects' tails, some 20 LU under a
// cue, do not count as effects that play.
constexpr double kHeardLufs = -50;
constexpr double kPlayingEffectsLufs = -40;
constexpr double kUsualShare = 0.99;
constexpr double kRoundingDecibels = 0.01;
// Where effects play, they sit over the music without burying it.
constexpr double kLeastOver = 2;
constexpr double kMostOver = 6;
// A phone's speaker plays little of the music's lows, so that effects must not rely on them to sit over it.
constexpr double kMostOverOnASpeaker = 6;
// The master limiter is a guard: in all but the loudest 1 % of blocks it takes at most this off, so that the balance
// comes from the levels.
constexpr float kMostUsualLimitingDecibels = 3;
// Every game's session is heard about as loud as any other's.
constexpr double kLeastLufs = -16;
constexpr double kMostLufs = -14;
// An impact is heard over the music where it lands, and does not jump out of it.
constexpr double kLeastImpactOver = 3;
constexpr double kMostImpactOver = 6;

double MomentaryOf(const Samples& samples, std::size_t start) {
    const std::size_t end = std::min(samples.size(), start + Engine::Capture::kBlockSamples);
    return SoundMaker::Measure(Samples(samples.begin() + static_cast<std::ptrdiff_t>(start),
                                       samples.begin() + static_cast<std::ptrdiff_t>(end)),
                               false)
        .momentaryMax;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return NAN;
    }
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The effects over the music in each block where both are heard.
std::vector<double> EffectsOverMusic(const Samples& effects, const Samples& music) {
    std::vector<double> over;
    for (std::size_t start = 0; start + Engine::Capture::kBlockSamples <= music.size();
         start += Engine::Capture::kBlockSamples) {
        const double effect = MomentaryOf(effects, start);
        const double tune = MomentaryOf(music, start);
        if (effect > kPlayingEffectsLufs && tune > kHeardLufs) {
            over.push_back(effect - tune);
        }
    }
    return over;
}

// An impact over the music where it lands, with whatever else plays with it.
std::vector<double> ImpactsOverMusic(const Engine::Capture& capture) {
    std::vector<double> over;
    for (const auto& [start, category] : capture.starts) {
        if (category != "impact" || start + Engine::Capture::kBlockSamples > capture.music.size()) {
            continue;
        }
        const double tune = MomentaryOf(capture.music, start);
        if (tune > kHeardLufs) {
            over.push_back(MomentaryOf(capture.effects, start) - tune);
        }
    }
    return over;
}

}  // namespace

HeardMix::HeardMix(std::string name) : _name(std::move(name)), _startedAt(Engine::Time::RealNow()) {
    Engine::Use<Engine::Audio>().StartCapture(kMostSeconds);
}

void HeardMix::Hold(Driver& driver) {
    const double played = Engine::Time::RealNow() - _startedAt;
    if (played < kLeastSeconds) {
        driver.Wait(static_cast<float>(kLeastSeconds - played));
    }
    const Engine::Capture capture = Engine::Use<Engine::Audio>().TakeCapture();
    const Samples& output = capture.output;
    ASSERT_GE(output.size(), static_cast<std::size_t>(kLeastSeconds * Engine::Capture::kSampleRate));

    float peak = 0;
    for (const float sample : output) {
        peak = std::max(peak, std::abs(sample));
    }
    const auto clipped = std::ranges::count_if(output, [](float sample) { return std::abs(sample) >= kFullScale; });
    const double integrated = SoundMaker::Measure(output, false).integrated;
    const double over = Median(EffectsOverMusic(capture.effects, capture.music));
    const double overOnASpeaker = Median(EffectsOverMusic(SoundMaker::HighPassed(capture.effects, kSpeakerHertz),
                                                          SoundMaker::HighPassed(capture.music, kSpeakerHertz)));
    const std::vector<double> impacts = ImpactsOverMusic(capture);
    std::vector<float> limiting = capture.limiting;
    std::ranges::sort(limiting, std::greater());
    const float usualLimiting =
        limiting[static_cast<std::size_t>(kUsualShare * static_cast<double>(limiting.size() - 1))];

    fmt::print(
        "heard mix of {}: {:.0f} s, {:.1f} LUFS, peak {:.2f} dBFS, {} clipped, effects over music {:+.1f} LU "
        "({:+.1f} on a phone), {} impacts {:+.1f} LU over it, limiter {:.1f} dB in 99 % of blocks\n",
        _name, static_cast<double>(output.size()) / Engine::Capture::kSampleRate, integrated, 20 * std::log10(peak),
        clipped, over, overOnASpeaker, impacts.size(), Median(impacts), usualLimiting);
    EXPECT_EQ(clipped, 0);
    EXPECT_GE(integrated, kLeastLufs);
    EXPECT_LE(integrated, kMostLufs);
    if (!impacts.empty()) {
        EXPECT_GE(Median(impacts), kLeastImpactOver);
        EXPECT_LE(Median(impacts), kMostImpactOver);
    }
    EXPECT_LE(20 * std::log10(peak), Engine::Mixer::kCeilingDecibels + kRoundingDecibels);
    EXPECT_GE(over, kLeastOver);
    EXPECT_LE(over, kMostOver);
    EXPECT_LE(overOnASpeaker, kMostOverOnASpeaker);
    EXPECT_GE(usualLimiting, -kMostUsualLimitingDecibels);
}

}  // namespace Tools
