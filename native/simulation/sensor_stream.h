#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "native/simulation/body.h"
#include "native/simulation/model.h"
#include "native/simulation/payload.h"

namespace Simulation {

// Which sensors a robot reports, and when.
struct SensorStream {
    static constexpr float kAmbientLux = 320;

    std::array<uint32_t, 2> masks{};
    float intervalMs = 0;  // 0 pauses.
    uint8_t count = 0;     // The samples still to send; 0 is endless.
    float elapsedMs = 0;

    // True when a sample has come due.
    bool Advance(float milliseconds);
    Bytes Sample(const ModelFacts& model, const Motion& motion, float uptimeMs) const;
    std::vector<std::string> GroupNames(const ModelFacts& model) const;
};

}  // namespace Simulation
