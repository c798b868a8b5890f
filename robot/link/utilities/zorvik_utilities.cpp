/*
 * Translates between robot names, prefixes and models by way of the shared model table, and
 * extracts text from raw bytes.
 */
#include "robot/link/utilities/zorvik_utilities.h"

#include <algorithm>

#include "engine/core/text.h"
#include "robot/link/utilities/encoding.h"

namespace Zorvik::Utilities::ZorvikUtilities {

std::string PrefixFromName(std::string_view name) {
    const std::size_t dash = name.find('-');
    if (dash != std::string_view::npos) {
        // Only the first dash counts: "zv-1a-2b" gives "ZV-".
        return Engine::ToUpper(name.substr(0, dash + 1));
    }
    return Engine::EqualsIgnoringCase(name, "ZORVIK") ? Toys::ToyPrefix::ZorvikPrefix : "";
}

Toys::ToyTypes TypeFromName(std::string_view toyName) {
    const std::string name = Engine::ToUpper(toyName);
    for (const Toys::ToyModel& model : Toys::kToyTypesByPrefix) {
        if (name.starts_with(model.prefix)) {
            return model.type;
        }
    }
    return Toys::ToyTypes::Invalid;
}

std::string PrefixFromType(Toys::ToyTypes toyType) {
    for (const Toys::ToyModel& model : Toys::kToyTypesByPrefix) {
        if (model.type == toyType) {
            return std::string(model.prefix);
        }
    }
    return "";
}

std::span<const std::uint8_t> GetStringBytes(std::span<const std::uint8_t> data, std::size_t dataIndex) {
    // The index is capped because subspan past the end is undefined; an index too large gives an
    // empty result.
    const auto rest = data.subspan(std::min(dataIndex, data.size()));
    const auto first = std::find_if(rest.begin(), rest.end(), [](std::uint8_t byte) { return byte != 0; });
    // A view into the caller's data: 0, 0, 65, 66, 0, 67 from index 0 gives 65, 66.
    return {first, std::find(first, rest.end(), 0)};
}

std::string GetStringFromBytes(std::span<const std::uint8_t> bytes) {
    // Repair comes before the zeros go, or bytes on either side of a zero could join into a
    // character that was never sent.
    std::string text = RepairUtf8(std::string(bytes.begin(), bytes.end()));
    std::erase(text, '\0');
    return text;
}

}  // namespace Zorvik::Utilities::ZorvikUtilities
