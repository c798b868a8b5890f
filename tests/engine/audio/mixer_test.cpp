#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/audio/microphone.h"
#include "engine/core/temporary_folder.h"

namespace Engine {
namespace {

constexpr std::size_t kSecond = Mixer::kSampleRate;

// A made sound of a steady tone, written as the sound maker would.
void WriteTone(const std::filesystem::path& file, float amplitude, double hertz = 440) {
    Capture tone;
    for (std::size_t index = 0; index < kSecond; ++index) {
        tone.output.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz *
                                                                      static_cast<double>(index) / kSecond)));
    }
    ASSERT_TRUE(tone.WriteWave(file));
}

// A steady level, for what the limiter does to it to show sample by sample.
void WriteLevel(const std::filesystem::path& file, float level) {
    Capture steady;
    steady.output.assign(kSecond, level);
    ASSERT_TRUE(steady.WriteWave(file));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

class MixerTest : public testing::Test {
protected:
    MixerTest() {
        WriteTone(folder.Path() / "loud.wav", 0.8f);
        WriteTone(folder.Path() / "loud_2.wav", 0.8f, 330);
        WriteTone(folder.Path() / "loud_3.wav", 0.8f, 550);
        WriteTone(folder.Path() / "quiet.wav", 0.05f);
        WriteTone(folder.Path() / "hum.wav", 0.2f, 110);
    }

    std::vector<float> Render(std::size_t samples) {
        std::vector<float> output(samples);
        mixer.Render(output);
        return output;
    }

    TemporaryFolder folder;
    Mixer mixer{folder.Path()};
};

// Three loud tones at once would reach 2.4 before the master stage; none of it passes the ceiling, and the quiet tone
// that follows, once the limiter has let go, comes out as it went in but for the master gain.
TEST_F(MixerTest, TheSumNeverPassesTheCeilingAndAQuietOneIsLeftAlone) {
    mixer.StartCapture(2);
    mixer.Play(1, "loud.wav", false, 1, false);
    mixer.Play(2, "loud_2.wav", false, 1, false);
    mixer.Play(3, "loud_3.wav", false, 1, false);
    const std::vector<float> loud = Render(kSecond);
    EXPECT_LE(PeakOf(loud), std::pow(10.0f, Mixer::kCeilingDecibels / 20) * 1.0001f);
    EXPECT_GT(PeakOf(loud), 0.85f);
    EXPECT_FALSE(mixer.IsPlaying(1));

    Render(kSecond / 2);
    mixer.Play(4, "quiet.wav", false, 1, false);
    const std::vector<float> quiet = Render(kSecond / 2);
    EXPECT_NEAR(PeakOf(std::span(quiet).last(kSecond / 4)), 0.05f * std::pow(10.0f, Mixer::kMasterGainDecibels / 20),
                0.002f);
    const Capture capture = mixer.TakeCapture();
    EXPECT_EQ(capture.output.size(), 2 * kSecond);
    EXPECT_LT(capture.limiting.front(), -3);
    EXPECT_GT(capture.limiting.back(), -0.2);
}

// The hum is background, and dips while the loud effect plays, cue or impact, by the same room and no further; it
// stays down a moment after and then comes back. The halves of the capture add up to what was heard.
TEST_F(MixerTest, TheBackgroundMakesRoomForLoudEffectsAndComesBack) {
    mixer.Play(1, "hum.wav", true, 1, true);
    const float alone = PeakOf(Render(kSecond / 2));
    const float room = std::pow(10.0f, Mixer::kDeepestRoomDecibels / 20);
    PlayingId id = 2;
    for (const EffectKind kind : {EffectKind::Cue, EffectKind::Impact}) {
        SCOPED_TRACE(static_cast<int>(kind));
        mixer.StartCapture(1);
        mixer.Play(id++, "loud.wav", false, 0.3f, false, 0, kind);
        Render(kSecond);
        const Capture capture = mixer.TakeCapture();
        EXPECT_NEAR(PeakOf(std::span(capture.music).last(kSecond / 2)), alone * room, 0.01f);
        EXPECT_NEAR(*std::ranges::min_element(capture.room), Mixer::kDeepestRoomDecibels, 0.05f);
        for (std::size_t index = 0; index < capture.output.size(); index += 997) {
            EXPECT_FLOAT_EQ(capture.output[index], capture.music[index] + capture.effects[index]);
        }
        // The limiter's look-ahead still holds the effect's last few ms.
        const std::vector<float> after = Render(kSecond / 5);
        EXPECT_NEAR(PeakOf(std::span(after).last(kSecond / 10)), alone * room, 0.01f);
        Render(3 * kSecond);
        EXPECT_NEAR(PeakOf(Render(kSecond / 4)), alone, 0.01f);
    }
    EXPECT_TRUE(mixer.IsPlaying(1));
}

// A third of one sound, or a second impact or cue, fades out the oldest one that plays; other sounds play on beside
// them. An impact that would begin with the one that it replaces is left out.
TEST_F(MixerTest, TheOldestOfOneSoundOrOfTheImpactsOrCuesGivesWay) {
    mixer.Play(1, "quiet.wav", false, 1, false);
    mixer.Play(2, "quiet.wav", false, 1, false);
    Render(kSecond / 10);
    mixer.Play(3, "quiet.wav", false, 1, false);
    mixer.Play(4, "hum.wav", false, 1, false, 0, EffectKind::Impact);
    mixer.Play(5, "loud.wav", false, 0.1f, false);
    Render(kSecond / 10);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_TRUE(mixer.IsPlaying(3));
    EXPECT_TRUE(mixer.IsPlaying(4));

    mixer.Play(6, "loud_2.wav", false, 0.1f, false, 0, EffectKind::Impact);
    mixer.Play(7, "loud_3.wav", false, 0.1f, false, 0, EffectKind::Impact);
    Render(kSecond / 10);
    EXPECT_FALSE(mixer.IsPlaying(4));
    EXPECT_TRUE(mixer.IsPlaying(5));
    EXPECT_TRUE(mixer.IsPlaying(6));
    EXPECT_FALSE(mixer.IsPlaying(7));

    // Cues give way among themselves, not to the impacts.
    mixer.Play(8, "loud.wav", false, 0.1f, false, 0, EffectKind::Cue);
    Render(kSecond / 10);
    mixer.Play(9, "loud_3.wav", false, 0.1f, false, 0, EffectKind::Cue);
    Render(kSecond / 10);
    EXPECT_FALSE(mixer.IsPlaying(8));
    EXPECT_TRUE(mixer.IsPlaying(9));
    EXPECT_TRUE(mixer.IsPlaying(6));
}

// A cue begun under an impact is out of its way from its first sample, and comes back once the impact ends, more
// slowly than it went; a cue that plays as an impact begins makes way within a few ms. The impacts here are silent, so
// that the output is the cue alone.
TEST_F(MixerTest, CuesMakeWayForAnImpactWhileItPlays) {
    const float free = 0.05f * FromDecibels(Mixer::kMasterGainDecibels);
    const float madeWay = free * FromDecibels(Mixer::kMakeWayDecibels);
    mixer.Play(1, "hum.wav", false, 0, false, 0, EffectKind::Impact);
    mixer.Play(2, "quiet.wav", false, 1, false, 0, EffectKind::Cue);
    EXPECT_NEAR(PeakOf(Render(kSecond / 10)), madeWay, 0.001f);

    mixer.FadeOut(1, 0.01f);
    const std::vector<float> back = Render(kSecond / 4);
    EXPECT_LT(PeakOf(std::span(back).subspan(kSecond / 50, kSecond / 50)), 0.9f * free);
    EXPECT_NEAR(PeakOf(std::span(back).last(kSecond / 20)), free, 0.001f);

    mixer.Play(3, "hum.wav", false, 0, false, 0, EffectKind::Impact);
    const std::vector<float> under = Render(kSecond / 10);
    EXPECT_NEAR(PeakOf(std::span(under).subspan(kSecond / 50)), madeWay, 0.001f);
}

// A recording at half the speaker's rate gives each of its samples twice, read in stretches that meet without a seam,
// and goes round past its end.
TEST_F(MixerTest, ARecordingPlaysAtTheSpeakersRateAndRoundAgain) {
    auto recording = std::make_shared<Recording>(Mixer::kSampleRate / 2, 0.05f);
    std::vector<std::int16_t> ramp(recording->Length());
    std::iota(ramp.begin(), ramp.end(), std::int16_t{1});
    recording->Write(ramp);
    mixer.PlayRecording(1, recording, 1, true);
    const std::vector<float> output = Render(6 * ramp.size());

    // The master limiter's look-ahead delays all that it gives.
    const auto start = static_cast<std::size_t>(std::ranges::find_if(output, [](float sample) { return sample != 0; }) -
                                                output.begin());
    const float master = std::pow(10.0f, Mixer::kMasterGainDecibels / 20);
    for (std::size_t index = 0; start + index < output.size(); ++index) {
        const float expected = ramp[index / 2 % ramp.size()] / 32768.0f * master;
        ASSERT_NEAR(output[start + index], expected, 1e-5f) << index;
    }
    EXPECT_GT(output.size() - start, 4 * ramp.size());
}

// A step from a low level to one that passes the ceiling: the limiter sees it coming and brings the low level down
// before the step comes out, a little each sample, so that the step comes out at the ceiling and nothing leaps.
TEST_F(MixerTest, TheLimiterTurnsDownAheadOfAStepSmoothly) {
    WriteLevel(folder.Path() / "low.wav", 0.1f);
    WriteLevel(folder.Path() / "high.wav", 0.9f);
    mixer.Play(1, "low.wav", false, 1, false);
    Render(kSecond / 10);
    mixer.Play(2, "high.wav", false, 1, false);
    const std::vector<float> output = Render(kSecond / 10);

    const float low = 0.1f * FromDecibels(Mixer::kMasterGainDecibels);
    const float needed = FromDecibels(Mixer::kCeilingDecibels) / (1.0f * FromDecibels(Mixer::kMasterGainDecibels));
    const auto step = std::ranges::find_if(output, [&](float sample) { return sample > 2 * low; });
    ASSERT_NE(step, output.end());
    const auto stepAt = static_cast<std::size_t>(step - output.begin());
    EXPECT_GE(stepAt, kSecond * 4 / 1000) << "the step comes out after the look-ahead";
    EXPECT_NEAR(*step, FromDecibels(Mixer::kCeilingDecibels), 0.002f);
    EXPECT_NEAR(output[stepAt - 1], low * needed, 0.01f * low);
    for (std::size_t index = 1; index < stepAt; ++index) {
        ASSERT_LT(std::abs(output[index] - output[index - 1]), 0.01f * low) << index;
    }
}

// A fade takes the level down evenly over its seconds, and the sound ends with it; one of no length takes a sample.
TEST_F(MixerTest, AFadeOutTakesItsSecondsAndEndsTheSound) {
    WriteLevel(folder.Path() / "level.wav", 0.2f);
    const float level = 0.2f * FromDecibels(Mixer::kMasterGainDecibels);
    mixer.Play(1, "level.wav", false, 1, true);
    mixer.Play(2, "level.wav", false, 1, true);
    Render(kSecond / 10);
    mixer.FadeOut(1, 0.4f);
    mixer.FadeOut(2, 0);
    const std::vector<float> half = Render(kSecond / 5);
    EXPECT_NEAR(half.back(), level / 2, 0.01f);
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_TRUE(mixer.IsPlaying(1));
    Render(kSecond / 5 + kSecond / 100);
    EXPECT_FALSE(mixer.IsPlaying(1));
    const std::vector<float> after = Render(kSecond / 10);
    EXPECT_EQ(PeakOf(std::span(after).last(kSecond / 20)), 0);
}

// While paused the speaker gets silence and nothing moves on: a sound goes on afterwards from where it was.
TEST_F(MixerTest, APauseHoldsEverySoundWhereItIs) {
    WriteLevel(folder.Path() / "level.wav", 0.2f);
    mixer.Play(1, "level.wav", false, 1, false);
    const std::vector<float> before = Render(kSecond / 2);
    mixer.SetPaused(true);
    EXPECT_EQ(PeakOf(Render(2 * kSecond)), 0);
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.SetPaused(false);
    const std::vector<float> after = Render(kSecond / 2 - 1);
    EXPECT_NEAR(after.front(), before.back(), 0.001f);
    EXPECT_TRUE(mixer.IsPlaying(1));
    Render(kSecond / 10);
    EXPECT_FALSE(mixer.IsPlaying(1));
}

}  // namespace
}  // namespace Engine
