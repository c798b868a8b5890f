#pragma once

#include <array>

#include "engine/core/color.h"

namespace DriveModes {

// Samples from -1 to 1.
using VoiceWindow = std::array<float, 2048>;

// The loudness and pitch of one window of sound. The defaults are silence.
struct VoiceAnalysis {
    static constexpr float kDbFloor = -60;
    static constexpr float kDbCeil = -20;

    static VoiceAnalysis Of(const VoiceWindow& window);

    // One of seven colours by pitch, or black for none.
    Engine::Color FrequencyColor() const;

    float RmsAmplitude = 0;
    float SignalStrengthDb = kDbFloor;

    // 0 at the floor and 1 at the ceiling.
    float NormalizedSignalStrength = 0;

    // The number of the loudest bin, not hertz; 0 if none is loud enough.
    float Frequency = 0;
};

}  // namespace DriveModes
