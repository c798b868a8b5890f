#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZorvikFirmwareUpdater {

// A message to or from the firmware updater. As text it is f:name(key=a,b;other=c;) and nothing in it is escaped.
struct Sistr {
    static constexpr char kTypeFirmware = 'f';

    struct Argument {
        std::string Key;
        std::vector<std::string> Values;
    };

    // Nothing for a text that lacks the shape of a message.
    static std::optional<Sistr> Parse(std::string_view text);
    std::string ToString() const;

    // A key that is set again keeps its place.
    void Set(std::string_view key, std::vector<std::string> values);
    std::optional<std::string> FirstValue(std::string_view key) const;

    char Type = kTypeFirmware;
    std::string Name;
    std::vector<Argument> Args = {};
};

}  // namespace ZorvikFirmwareUpdater
