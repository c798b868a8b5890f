#include <gtest/gtest.h>

#include "app/drivemodes/voice/voice_analysis.h"
#include "engine/core/math.h"

namespace DriveModes {
namespace {

VoiceAnalysis AnalyseTone(int bin, float amplitude) {
    VoiceWindow window;
    for (size_t i = 0; i < window.size(); ++i) {
        window[i] = amplitude * std::sin(2 * Engine::kPi * static_cast<float>(bin * i % window.size()) / window.size());
    }
    return VoiceAnalysis::Of(window);
}

// A tone of amplitude a has the power 512 a², and so the level 10 log10(a × √512 / 998).
TEST(VoiceAnalysis, MeasuresAToneAndIgnoresWhatIsTooQuietOrTooLow) {
    EXPECT_NEAR(AnalyseTone(100, 0.1f).SignalStrengthDb, -26.45, 0.01);
    EXPECT_EQ(AnalyseTone(100, 0.1f).Frequency, 100);
    EXPECT_EQ(AnalyseTone(100, 0.5f).NormalizedSignalStrength, 1);
    for (const VoiceAnalysis& silence : {AnalyseTone(100, 0.013f), AnalyseTone(26, 1)}) {
        EXPECT_EQ(silence.RmsAmplitude, 0);
        EXPECT_EQ(silence.NormalizedSignalStrength, 0);
        EXPECT_EQ(silence.FrequencyColor(), Engine::kBlack);
    }
}

TEST(VoiceAnalysis, PicksTheColourByTheLoudestBin) {
    const std::pair<int, Engine::Color> cases[] = {
        {27, {0, 0, 0}}, {28, {1, 1, 1}}, {31, {1, 0, 0}}, {35, {0, 1, 0}}, {39, {0, 0, 1}},
        {43, {1, 1, 0}}, {47, {0, 1, 1}}, {54, {1, 0, 1}}, {56, {1, 1, 1}},
    };
    for (const auto& [bin, color] : cases) {
        EXPECT_EQ(AnalyseTone(bin, 0.3f).FrequencyColor(), color) << bin;
    }
}

}  // namespace
}  // namespace DriveModes
