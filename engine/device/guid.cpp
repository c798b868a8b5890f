/*
 * Formats two random draws as a GUID.
 */
#include "engine/device/guid.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/random.h"

namespace Engine {

std::string NewGuid() {
    const std::uint64_t high = Random::Bits();
    const std::uint64_t low = Random::Bits();
    // low >> 50 leaves 14 bits, so this group runs from 8000 to bfff.
    constexpr std::uint64_t kVariant = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       kVariant | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Engine
