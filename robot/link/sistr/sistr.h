#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Control strings: all that the app and the library Core say to each other, but for robot commands.
namespace Zorvik::Sistrs {

// Keys and values, in the order in which they are written.
using SistrData = std::vector<std::pair<std::string, std::string>>;

// The value of a key, or null.
const std::string* FindValue(const SistrData& data, std::string_view key);

struct ParsedSistr {
    char Type = 0;
    std::string Name;
    SistrData DataDictionary;

    const std::string* Find(std::string_view key) const { return FindValue(DataDictionary, key); }
};

namespace SistrType {
inline constexpr char BridgeOperation = 'b';
inline constexpr char FirmwareUpdate = 'f';
}  // namespace SistrType

// The text form is type:name(key=value;key=value;), with no escaping.
namespace SistrFactory {

std::string MakeSistr(char type, std::string_view name, const SistrData& data = {});

// Logs the reason when it gives nothing.
std::optional<ParsedSistr> ParseSistr(std::string_view text);

}  // namespace SistrFactory
}  // namespace Zorvik::Sistrs
