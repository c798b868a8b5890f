#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The ISO 8601 times that bundles and analytics records carry.
namespace Zorvik::Platform::Warehouse::Timestamp {

// Steps of 100 ns reach back to the year 1, which the system clock's own do not.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Instant = std::chrono::sys_time<Ticks>;

inline constexpr Instant kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// "2018-07-12T18:25:43.5110000Z"
std::string ToString(Instant instant);
std::string Now();

// The empty text is the earliest time, and a time without an offset is UTC. Throws std::invalid_argument.
Instant Parse(std::string_view text);

}  // namespace Zorvik::Platform::Warehouse::Timestamp
