#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "native/simulation/model.h"

namespace Simulation {

// One of the files that a model's update takes.
struct FirmwareTarget {
    Model model;
    std::string_view name;
    std::string_view pathKey;  // The key that gives its path to the updater.
    size_t processor;          // Whose version it sets.
};

std::span<const FirmwareTarget> FirmwareTargets();

// A firmware file is two lines and a body: "ZFW1" with the CRC-32 of all that follows that line, in hexadecimal; then
// the model's type, the target and the version, with spaces between.
struct FirmwareImage {
    std::string type;
    std::string target;
    Version version;

    // Empty when the file is missing or damaged.
    static std::optional<FirmwareImage> Read(const std::filesystem::path& path);
    std::string Encode() const;
};

}  // namespace Simulation
