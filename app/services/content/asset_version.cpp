/*
 * Converts versions between text and three numbers.
 */
#include "app/services/content/asset_version.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace ZorvikVune::AssetManagement {

AssetVersion::AssetVersion(std::string_view text) {
    const std::vector<std::string> parts = Engine::Split(text, '.');
    // "1.2" has two parts and so stays 0.0.0, while "1.x.3" has three and throws.
    if (parts.size() != 3) {
        return;
    }
    const auto number = [&](const std::string& part) {
        // Trimming lets "1. 2.3" read as 1.2.3.
        if (const auto parsed = Engine::ParseNumber<int>(Engine::Trim(part))) {
            return *parsed;
        }
        throw std::invalid_argument(fmt::format("Invalid asset version: {}", text));
    };
    *this = {number(parts[0]), number(parts[1]), number(parts[2])};
}

std::string AssetVersion::ToString() const {
    return fmt::format("{}.{}.{}", _major, _minor, _revision);
}

}  // namespace ZorvikVune::AssetManagement
