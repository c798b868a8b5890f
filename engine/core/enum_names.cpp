/*
 * Looks up names and values by their shared position in two lists, which must therefore keep the
 * same order and length. Where two names have one value, NameOf gives the first.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Engine {

std::string EnumNames::NameOf(long long value) const {
    const auto at = std::ranges::find(_values, value);
    return at == _values.end() ? std::to_string(value) : _names[static_cast<size_t>(at - _values.begin())];
}

std::optional<long long> EnumNames::ValueOf(std::string_view name) const {
    const auto at = std::ranges::find(_names, name);
    return at == _names.end() ? std::nullopt : std::optional(_values[static_cast<size_t>(at - _names.begin())]);
}

void EnumNames::SetNames(std::string_view names) {
    for (const std::string& name : Split(names, ',')) {
        // The macro's text has a space after each comma, which would otherwise become part of the
        // name.
        _names.emplace_back(Trim(name));
    }
}

}  // namespace Engine
