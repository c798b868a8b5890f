#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "robot/link/toys/toy_types.h"

namespace Zorvik::Utilities::ZorvikUtilities {

// The name in upper case up to and with its first dash. The bare name "Zorvik" has that model's prefix; any other
// without a dash has none.
std::string PrefixFromName(std::string_view name);

// Invalid for an unknown prefix, and for every name without a dash.
Toys::ToyTypes TypeFromName(std::string_view toyName);

// Empty for Invalid.
std::string PrefixFromType(Toys::ToyTypes toyType);

// The first nibble is the lowest.
constexpr std::uint8_t NibblesToByte(std::initializer_list<std::uint8_t> nibbles) {
    std::uint8_t result = 0;
    for (auto nibble = nibbles.end(); nibble != nibbles.begin();) {
        result = static_cast<std::uint8_t>(result * 16 + *--nibble);
    }
    return result;
}

// The first run of bytes other than zero from an index on.
std::span<const std::uint8_t> GetStringBytes(std::span<const std::uint8_t> data, std::size_t dataIndex);

// The bytes as UTF-8, less their zeros.
std::string GetStringFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace Zorvik::Utilities::ZorvikUtilities
