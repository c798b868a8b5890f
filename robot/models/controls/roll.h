#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Zorvik::Controls {

// A signed speed as robots take it: backwards is the opposite heading, with a flag.
struct Roll {
    Roll(std::int16_t wantedHeading, std::int16_t signedSpeed)
        : isReverse(signedSpeed < 0),
          speed(static_cast<std::uint8_t>(std::min(std::abs(signedSpeed), 255))),
          heading(static_cast<std::int16_t>(wantedHeading + (isReverse ? 180 : 0)) % 360) {}

    bool isReverse;
    std::uint8_t speed;
    std::int16_t heading;  // -359 to 359.
};

}  // namespace Zorvik::Controls
