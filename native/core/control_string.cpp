/*
 * Turns text such as b:name(key=value;) into a name and a map of pairs.
 */
#include "native/core/control_string.h"

#include "native/simulation/text.h"

namespace CoreLibrary {

std::optional<ControlString> ControlString::Parse(const char* text, char type) {
    const std::string_view whole = text ? text : "";
    const size_t open = whole.find('(');
    if (!whole.starts_with(std::string{type, ':'}) || open == whole.npos || !whole.ends_with(')')) {
        return std::nullopt;
    }
    // In b:ab(c=d;) the bracket is at 4, so the name is the 2 characters from position 2, ab.
    ControlString parsed{std::string(whole.substr(2, open - 2))};
    for (const std::string_view pair : Simulation::Split(whole.substr(open + 1, whole.size() - open - 2), ';')) {
        const size_t equals = pair.find('=');
        if (equals != pair.npos) {
            // Only the first equals sign splits, so a value may hold more; a repeated key keeps
            // its last value.
            parsed.pairs[std::string(pair.substr(0, equals))] = pair.substr(equals + 1);
        } else if (!pair.empty()) {
            return std::nullopt;
        }
    }
    return parsed;
}

std::string_view ControlString::Value(std::string_view key) const {
    const auto found = pairs.find(key);
    return found == pairs.end() ? std::string_view() : found->second;
}

}  // namespace CoreLibrary
