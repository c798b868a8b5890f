#include "app/drivemodes/voice/voice_analysis.h"

#include <memory>

#include <kiss_fftr.h>

#include "engine/core/math.h"

namespace DriveModes {
namespace {

constexpr int kWindowSize = std::tuple_size_v<VoiceWindow>;
constexpr int kBinCount = kWindowSize / 2;
constexpr int kLowestBin = 27;
constexpr float kQuietestPower = 0.1f;
constexpr float kA1Hertz = 27.5f;

constexpr std::array<Engine::Color, 7> kPitchColors{
    {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}};

using Spectrum = std::array<kiss_fft_cpx, kBinCount + 1>;

Spectrum SpectrumOf(const VoiceWindow& window) {
    static const std::unique_ptr<kiss_fftr_state, void (*)(void*)> kPlan(
        kiss_fftr_alloc(kWindowSize, 0, nullptr, nullptr), &std::free);
    Spectrum spectrum;
    kiss_fftr(kPlan.get(), window.data(), spectrum.data());
    return spectrum;
}

}  // namespace

VoiceAnalysis VoiceAnalysis::Of(const VoiceWindow& window) {
    const Spectrum spectrum = SpectrumOf(window);
    VoiceAnalysis analysis;
    float total = 0;
    float peak = 0;
    for (int bin = kLowestBin; bin < kBinCount; ++bin) {
        const auto [real, imaginary] = spectrum[bin];
        const float power = (real * real + imaginary * imaginary) / kWindowSize;
        if (power > kQuietestPower) {
            total += power;
            if (power > peak) {
                peak = power;
                analysis.Frequency = static_cast<float>(bin);
            }
        }
    }
    analysis.RmsAmplitude = std::sqrt(total) / (kBinCount - kLowestBin + 1);
    if (total > 0) {
        analysis.SignalStrengthDb = Engine::Clamp(10 * std::log10(analysis.RmsAmplitude), kDbFloor, kDbCeil);
        analysis.NormalizedSignalStrength = Engine::InverseLerp(kDbFloor, kDbCeil, analysis.SignalStrengthDb);
    }
    return analysis;
}

// The bin's number is taken for a pitch in hertz, and folded into the octave above A1.
Engine::Color VoiceAnalysis::FrequencyColor() const {
    const float multiple = std::floor(Frequency / kA1Hertz);
    if (multiple <= 0) {
        return Engine::kBlack;
    }
    constexpr int kCount = kPitchColors.size();
    const float octaves = std::log2(Frequency / multiple / kA1Hertz);
    return kPitchColors[std::clamp(Engine::FloorToInt(octaves * kCount), 0, kCount - 1)];
}

}  // namespace DriveModes
