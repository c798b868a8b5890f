/*
 * Lets a comparison be chosen by data: ComparisonOf turns a sign into a value of the enumeration,
 * and Compare applies that value to two operands.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Engine {

enum class Comparison { EqualTo, NotEqualTo, GreaterThan, LessThan, GreaterThanOrEqualTo, LessThanOrEqualTo };
ENUM_NAMES(Comparison, EqualTo, NotEqualTo, GreaterThan, LessThan, GreaterThanOrEqualTo, LessThanOrEqualTo);

inline std::optional<Comparison> ComparisonOf(std::string_view sign) {
    // In the order of the enumeration, since the index is cast to it: ">=" stands at 4, which is
    // GreaterThanOrEqualTo. A new value needs its sign at the same place.
    constexpr std::array<std::string_view, 6> kSigns{"==", "!=", ">", "<", ">=", "<="};
    for (size_t i = 0; i < kSigns.size(); ++i) {
        if (kSigns[i] == sign) {
            return static_cast<Comparison>(i);
        }
    }
    return std::nullopt;
}

template <class T>
bool Compare(const T& a, Comparison comparison, const T& b) {
    switch (comparison) {
        case Comparison::EqualTo:
            return a == b;
        case Comparison::NotEqualTo:
            return a != b;
        case Comparison::GreaterThan:
            return a > b;
        case Comparison::LessThan:
            return a < b;
        case Comparison::GreaterThanOrEqualTo:
            return a >= b;
        case Comparison::LessThanOrEqualTo:
            return a <= b;
    }
    // Reached only by a number cast to Comparison that none of the cases names.
    return false;
}

}  // namespace Engine
