#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The number with so many decimals and the decimal mark of a locale such as "de_DE". Digits are not grouped.
std::string FormatDecimal(double number, int decimals, std::string_view locale);

}  // namespace Engine
