/*
 * Writes and reads simulated firmware files, whose first line holds a checksum of the rest. Encode
 * and Read share Seal, so a change to the checksum line reaches both.
 */
#include "native/simulation/firmware_image.h"

#include <fstream>

#include <fmt/format.h>

#include "native/simulation/text.h"

namespace Simulation {
namespace {

constexpr size_t kBodyBytes = 2048;
constexpr size_t kLargestFileBytes = 1 << 20;

// The last number is the processor whose version the file carries; only Jexo has a second one.
constexpr FirmwareTarget kTargets[] = {
    {Model::Vune, "nordic", "nordicpath", 0},
    {Model::Jexo, "nordic", "nordicpath", 0},
    {Model::Jexo, "st", "stpath", 1},
    {Model::JexoPlus, "header", "jexoplusmanifestheaderpath", 0},
    {Model::JexoPlus, "crctable", "jexopluscrctablepath", 0},
    {Model::JexoPlus, "image", "jexoplusimagepath", 0},
    {Model::DwixPlus, "st", "stpath", 0},
    {Model::Classic, "st", "stpath", 0},
};

std::string Seal(std::string_view contents) {
    return fmt::format("ZFW1 {:08x}", Checksum(contents));
}

}  // namespace

std::span<const FirmwareTarget> FirmwareTargets() {
    return kTargets;
}

std::optional<FirmwareImage> FirmwareImage::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before the memory for the file is reserved.
    if (error || size > kLargestFileBytes) {
        return std::nullopt;
    }
    std::string file(size, '\0');
    std::ifstream(path, std::ios::binary).read(file.data(), static_cast<std::streamsize>(size));

    const auto lines = Split(file, '\n');
    // Three pieces prove that a line break follows the first line, so the substring starts inside
    // the file. The body may contain line breaks too, hence no upper limit.
    if (lines.size() < 3 || lines[0] != Seal(std::string_view(file).substr(lines[0].size() + 1))) {
        return std::nullopt;
    }
    const auto words = Split(lines[1], ' ');
    const auto version = words.size() == 3 ? Version::Parse(words[2]) : std::nullopt;
    if (!version) {
        return std::nullopt;
    }
    return FirmwareImage{std::string(words[0]), std::string(words[1]), *version};
}

std::string FirmwareImage::Encode() const {
    std::string contents = fmt::format("{} {} {}\n", type, target, version.Text());
    // A simulated robot runs no code, so the body is only there to be checked.
    for (size_t index = 0; index < kBodyBytes; ++index) {
        // Only the low byte is kept: index 7 gives 259, stored as 3.
        contents.push_back(static_cast<char>(index * 37));
    }
    return Seal(contents) + '\n' + contents;
}

}  // namespace Simulation
