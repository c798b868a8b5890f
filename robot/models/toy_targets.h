#pragma once

#include <cstdint>

#include "robot/link/utilities/zorvik_utilities.h"

// The processors that the commands of the matrix robots are addressed to.
namespace Zorvik::Toys {

namespace ZorvikJexoTargets {
enum : std::uint8_t {
    Unknown = 0,
    Primary = Utilities::ZorvikUtilities::NibblesToByte({1, 1}),
    Secondary = Utilities::ZorvikUtilities::NibblesToByte({2, 1}),
};
}

namespace ZorvikJexoPlusTargets {
enum : std::uint8_t { Unknown = 0, Primary = Utilities::ZorvikUtilities::NibblesToByte({1, 1}) };
}

}  // namespace Zorvik::Toys
