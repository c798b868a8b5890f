#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "native/simulation/simulation.h"

namespace Simulation {

struct Version {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t revision = 0;

    static std::optional<Version> Parse(std::string_view text);
    std::string Text() const;
    auto operator<=>(const Version&) const = default;
};

// The firmware of the primary and the secondary processor. Only the Jexo has the second.
using Firmware = std::array<Version, 2>;

// What sets one model apart from the others.
struct ModelFacts {
    Model model;
    std::string_view prefix;
    std::string_view type;  // As the updater and firmware images name it.
    bool firstGeneration;
    float topMetresPerSecond;
    Firmware release;
};

const ModelFacts& FactsOf(Model model);
// Null for a name that no model has.
const ModelFacts* FactsOfName(std::string_view robotName);

}  // namespace Simulation
