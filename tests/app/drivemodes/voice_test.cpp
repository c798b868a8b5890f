/*
 * Tests the voice analysis on computed sine tones, and then the listener that feeds it from the
 * microphone. The pure tones fit a whole number of turns into the window, so the expected bin is
 * known in advance. The listener test follows one life cycle in order: muted wait, recording,
 * playback, analysis and clean-up on deactivation.
 */
#include <gtest/gtest.h>

#include "app/drivemodes/voice/microphone_listener.h"
#include "app/drivemodes/voice/voice_analysis.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/core/math.h"
#include "tests/support/world_test.h"

namespace DriveModes {
namespace {

VoiceAnalysis AnalyseTone(int bin, float amplitude) {
    VoiceWindow window;
    for (size_t i = 0; i < window.size(); ++i) {
        // The remainder is taken before the conversion to float, which keeps the angle within one
        // turn and so precise for high bins.
        window[i] = amplitude * std::sin(2 * Engine::kPi * static_cast<float>(bin * i % window.size()) / window.size());
    }
    return VoiceAnalysis::Of(window);
}

// A tone of amplitude a has the power 512 a², and so the level 10 log10(a × √512 / 998).
TEST(VoiceAnalysis, MeasuresAToneAndIgnoresWhatIsTooQuietOrTooLow) {
    EXPECT_NEAR(AnalyseTone(100, 0.1f).SignalStrengthDb, -26.45, 0.01);
    EXPECT_EQ(AnalyseTone(100, 0.1f).Frequency, 100);
    EXPECT_EQ(AnalyseTone(100, 0.5f).NormalizedSignalStrength, 1);
    // The first tone is too quiet: by the formula above, 0.013 gives about -35.3 dB. The second is
    // loud, at about -16.4 dB, but bin 26 is too low. Both must give the same silent result.
    for (const VoiceAnalysis& silence : {AnalyseTone(100, 0.013f), AnalyseTone(26, 1)}) {
        EXPECT_EQ(silence.RmsAmplitude, 0);
        EXPECT_EQ(silence.NormalizedSignalStrength, 0);
        EXPECT_EQ(silence.FrequencyColor(), Engine::kBlack);
    }
}

TEST(VoiceAnalysis, PicksTheColourByTheLoudestBin) {
    // Bins 27 and 28 are neighbours with different colours, so the lowest limit lies between them.
    const std::pair<int, Engine::Color> cases[] = {
        {27, {0, 0, 0}}, {28, {1, 1, 1}}, {31, {1, 0, 0}}, {35, {0, 1, 0}}, {39, {0, 0, 1}},
        {43, {1, 1, 0}}, {47, {0, 1, 1}}, {54, {1, 0, 1}}, {56, {1, 1, 1}},
    };
    for (const auto& [bin, color] : cases) {
        EXPECT_EQ(AnalyseTone(bin, 0.3f).FrequencyColor(), color) << bin;
    }
}

class MicrophoneListenerTest : public Testing::WorldTest {
protected:
    // A frame of a tone that goes round `bin` times in a window of 2048 samples, so that it falls in that bin.
    void HearAFrameOf(int bin) {
        constexpr int kSamplesAFrame = 44100 / 60;
        std::vector<std::int16_t> frame;
        for (int i = 0; i < kSamplesAFrame; ++i, ++_heard) {
            // The sample count runs on from frame to frame, so the tone has no break at the seams.
            // Wrapping it at 2048 is harmless, because the tone has made whole turns by then.
            frame.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * Engine::kPi * bin * (_heard % 2048) / 2048)));
        }
        world.Use<Engine::Microphone>().Hear(frame);
        RunFrames();
    }

    int _heard = 0;
};

TEST_F(MicrophoneListenerTest, PlaysAndAnalysesWhatThePhoneHearsAndGivesTheSoundBackWhenStopped) {
    LoadObjects("[{name: Ear, MicrophoneListener: {}}]");
    const auto& listener = At<MicrophoneListener>("Ear");
    const auto& microphone = world.Use<Engine::Microphone>();
    const auto& audio = world.Use<Engine::Audio>();
    EXPECT_EQ(audio.MasterVolume(), -80) << "muted while it listens";
    RunSeconds(0.4f);
    EXPECT_FALSE(microphone.IsRecording()) << "not before half a second";

    // Together with the 0.4 seconds before, this makes 0.6 and passes the half second.
    RunSeconds(0.2f);
    ASSERT_TRUE(microphone.IsRecording());
    const auto& source = At<Engine::AudioSource>("Ear");
    EXPECT_FALSE(source.IsPlaying()) << "not before the first samples";
    // Ten frames of 735 samples make 7350, more than three windows of 2048.
    for (int frame = 0; frame < 10; ++frame) {
        HearAFrameOf(100);
    }
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(listener.Analysis().Frequency, 100);
    EXPECT_GT(listener.Analysis().NormalizedSignalStrength, 0);

    At<MicrophoneListener>("Ear").EnableSound(true);
    EXPECT_EQ(audio.MasterVolume(), 0) << "its playback is heard";
    // With the sound switched off again, the volume of 0 at the end must come from the
    // deactivation and not from the earlier call.
    At<MicrophoneListener>("Ear").EnableSound(false);
    At("Ear").SetActive(false);
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_FALSE(source.HasClip());
    EXPECT_EQ(listener.Analysis().Frequency, 27.5f);
    EXPECT_EQ(audio.MasterVolume(), 0) << "the app is not left muted";
}

}  // namespace
}  // namespace DriveModes
