#include "tests/journeys/mix/heard_mix.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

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
constexpr float kSilent = 1e-5f;
// A block whose effects lie this far under their loudest block of the second before it or of the block that begins
// where it ends holds at most some 40 ms of a sound's body: the first ms of one that begins as it ends, or the tail of
// one heard as it began. It is not counted as a block where effects play.
constexpr double kEdgeDecibels = 10;
constexpr std::size_t kEdgeBlocksBefore = 10;
constexpr std::size_t kEdgeBlocksAfter = 4;
constexpr double kRoundingDecibels = 0.01;
// Where effects play, they sit over the music without burying it, and seldom under it.
constexpr double kLeastOver = 2;
constexpr double kMostOver = 6;
constexpr double kBuried = -6;
constexpr double kMostBuriedShare = 0.1;
// A phone's speaker plays little of the music's lows, so that effects must not rely on them to sit over it: over the
// whole time that they sound, their edges too, as it is heard through the session.
constexpr double kMostOverOnASpeaker = 6;
// The master limiter is a guard, so that the balance comes from the levels: what it does is counted in the blocks where
// it takes more than a dB off.
constexpr float kLimitingDecibels = -1;
constexpr double kMostLimitedShare = 0.02;
// The music makes room for the effects without being heard to pump: it is never turned down by more than this.
constexpr float kMostDuckingDecibels = 4.5f;
// How far under its free level the music is, with the limiter's cut, in nine blocks of ten.
constexpr double kUsualShare = 0.9;
// Every game's session is heard about as loud as any other's.
constexpr double kLeastLufs = -16;
constexpr double kMostLufs = -14;
// An impact is heard over the music where it lands, at least as far as the game's cues, which tell less, and not so
// far that it startles.
constexpr double kLeastImpactOver = 3;
constexpr double kMostImpactOver = 8;

// Blocks of 400 ms, each 100 ms after the last, so that a figure does not hang on where a grid of blocks falls.
constexpr std::size_t kBlockStep = Engine::Capture::kBlockSamples / 4;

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

template <class Values, class Test>
double ShareOf(const Values& values, Test test) {
    return values.empty() ? 0 : static_cast<double>(std::ranges::count_if(values, test)) / std::size(values);
}

// The effects over the music in each block where both are heard, and where the effects are not only an edge of a sound.
std::vector<double> EffectsOverMusic(const Samples& effects, const Samples& music, bool withEdges = false) {
    std::vector<double> effect;
    std::vector<double> tune;
    for (std::size_t start = 0; start + Engine::Capture::kBlockSamples <= music.size(); start += kBlockStep) {
        effect.push_back(MomentaryOf(effects, start));
        tune.push_back(MomentaryOf(music, start));
    }
    std::vector<double> over;
    for (std::size_t block = 0; block < effect.size(); ++block) {
        const std::size_t first = block - std::min(block, kEdgeBlocksBefore);
        const std::size_t last = std::min(effect.size(), block + kEdgeBlocksAfter + 1);
        const bool edge =
            effect[block] < std::ranges::max(std::span(effect).subspan(first, last - first)) - kEdgeDecibels;
        if (effect[block] > kPlayingEffectsLufs && tune[block] > kHeardLufs && (withEdges || !edge)) {
            over.push_back(effect[block] - tune[block]);
        }
    }
    return over;
}

// Each sound of a category over the music where it lands, with whatever else plays with it.
std::vector<double> OverMusicAtOnset(const Engine::Capture& capture, std::string_view category) {
    std::vector<double> over;
    for (const auto& [start, kind] : capture.starts) {
        if (kind != category || start + Engine::Capture::kBlockSamples > capture.music.size()) {
            continue;
        }
        const double tune = MomentaryOf(capture.music, start);
        if (tune > kHeardLufs) {
            over.push_back(MomentaryOf(capture.effects, start) - tune);
        }
    }
    return over;
}

// Whether no effect sounds in the block of 400 ms that is the index'th.
bool OnlyMusicIn(const Engine::Capture& capture, std::size_t block) {
    const std::size_t start = block * Engine::Capture::kBlockSamples;
    const std::size_t end = std::min(capture.effects.size(), start + Engine::Capture::kBlockSamples);
    return std::all_of(capture.effects.begin() + static_cast<std::ptrdiff_t>(start),
                       capture.effects.begin() + static_cast<std::ptrdiff_t>(end),
                       [](float sample) { return std::abs(sample) < kSilent; });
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
    const std::vector<double> blocks = EffectsOverMusic(capture.effects, capture.music);
    const double over = Median(blocks);
    const auto isBuried = [](double value) { return value < kBuried; };
    const double buried = ShareOf(blocks, isBuried);
    const double buriedWithEdges = ShareOf(EffectsOverMusic(capture.effects, capture.music, true), isBuried);
    const double overOnASpeaker = Median(EffectsOverMusic(SoundMaker::HighPassed(capture.effects, kSpeakerHertz),
                                                          SoundMaker::HighPassed(capture.music, kSpeakerHertz), true));
    const std::vector<double> impacts = OverMusicAtOnset(capture, "impact");
    const std::vector<double> cues = OverMusicAtOnset(capture, "cue");
    const double limited = ShareOf(capture.limiting, [](float cut) { return cut < kLimitingDecibels; });
    std::size_t limitedMusicAlone = 0;
    for (std::size_t block = 0; block < capture.limiting.size(); ++block) {
        limitedMusicAlone += capture.limiting[block] < kLimitingDecibels && OnlyMusicIn(capture, block);
    }
    std::vector<float> musicGain = capture.musicGain;
    std::ranges::sort(musicGain, std::greater());
    const float usualMusicGain =
        musicGain.empty()
            ? 0
            : musicGain[static_cast<std::size_t>(kUsualShare * static_cast<double>(musicGain.size() - 1))];
    const float deepestRoom = capture.room.empty() ? 0 : std::ranges::min(capture.room);

    fmt::print(
        "heard mix of {}: {:.0f} s, {:.1f} LUFS, peak {:.2f} dBFS, {} clipped, effects over music {:+.1f} LU "
        "({:+.1f} on a phone, {:.0f} % of blocks under {:+.0f}, {:.0f} % with the edges), at onset {} cues {:+.1f} LU "
        "and {} impacts {:+.1f} "
        "LU over it, music ducked {:.1f} dB at most and under its free level by {:.1f} in 90 % of blocks, limiter over "
        "1 dB in "
        "{:.1f} % of blocks, {} of them music alone\n",
        _name, static_cast<double>(output.size()) / Engine::Capture::kSampleRate, integrated, 20 * std::log10(peak),
        clipped, over, overOnASpeaker, 100 * buried, kBuried, 100 * buriedWithEdges, cues.size(), Median(cues),
        impacts.size(), Median(impacts), -deepestRoom, -usualMusicGain, 100 * limited, limitedMusicAlone);
    EXPECT_EQ(clipped, 0);
    EXPECT_GE(integrated, kLeastLufs);
    EXPECT_LE(integrated, kMostLufs);
    if (!impacts.empty()) {
        EXPECT_GE(Median(impacts), kLeastImpactOver);
        EXPECT_LE(Median(impacts), kMostImpactOver);
        if (!cues.empty()) {
            EXPECT_GE(Median(impacts), Median(cues));
        }
    }
    EXPECT_LE(20 * std::log10(peak), Engine::Mixer::kCeilingDecibels + kRoundingDecibels);
    EXPECT_GE(over, kLeastOver);
    EXPECT_LE(over, kMostOver);
    EXPECT_LE(overOnASpeaker, kMostOverOnASpeaker);
    EXPECT_LT(buried, kMostBuriedShare);
    EXPECT_GE(deepestRoom, -kMostDuckingDecibels - kRoundingDecibels);
    EXPECT_GE(usualMusicGain, -kMostDuckingDecibels - kRoundingDecibels);
    EXPECT_LT(limited, kMostLimitedShare);
    EXPECT_EQ(limitedMusicAlone, 0);
}

}  // namespace Tools
