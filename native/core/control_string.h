#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace CoreLibrary {

// A control string from the app: "b:name(key=value;)".
struct ControlString {
    std::string name;
    std::map<std::string, std::string, std::less<>> pairs;

    // Empty when the text is null, malformed or of another type.
    static std::optional<ControlString> Parse(const char* text, char type);
    // Empty for a key that is not there.
    std::string_view Value(std::string_view key) const;
};

}  // namespace CoreLibrary
