/*
 * Types the status byte that comes with a failed command and gives it a fixed name for handlers
 * and logs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Zorvik {

// How a robot says that a command went.
enum class MrspCodes : std::uint8_t {
    // The position is the value: native_bridge.cpp casts the library's byte straight to this type,
    // so Success is 0 and Busy is 8.
    Success,
    BadDeviceId,
    BadCommandId,
    CommandNotYetImplemented,
    CommandIsRestricted,
    BadDataLength,
    CommandFailed,
    BadParameterValue,
    Busy,
};

constexpr std::string_view ToString(MrspCodes code) {
    // Same order as the enumerators, since the value is the index: BadDataLength is 5 and picks
    // the sixth name.
    constexpr std::array kNames = {"Success",
                                   "BadDeviceId",
                                   "BadCommandId",
                                   "CommandNotYetImplemented",
                                   "CommandIsRestricted",
                                   "BadDataLength",
                                   "CommandFailed",
                                   "BadParameterValue",
                                   "Busy"};
    const auto index = static_cast<std::size_t>(code);
    // The cast that makes a code accepts bytes past Busy, so 9 gives Unknown instead of a read
    // beyond the array.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace Zorvik
