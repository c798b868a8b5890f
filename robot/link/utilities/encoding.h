#pragma once

#include <string>
#include <string_view>

// Text on its way to and from a robot.
namespace Zorvik::Utilities {

// The text with U+FFFD in place of whatever is not UTF-8.
std::string RepairUtf8(std::string_view text);

// UTF-8 text with one "?" for each character outside ASCII.
std::string ToAscii(std::string_view text);

}  // namespace Zorvik::Utilities
