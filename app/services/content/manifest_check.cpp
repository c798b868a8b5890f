/*
 * Decides from the manifest alone whether a bundle may be installed, and picks out its firmware
 * files on the way. One asset that breaks a rule refuses the whole bundle by an exception, so a
 * caller never gets a partial list.
 */
#include "app/services/content/manifest_check.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/device/json_value.h"

namespace ZorvikVune::AssetManagement {
namespace {

using Zorvik::Platform::Content::Asset;

// For a bundle "music", the path "music/a.png" passes, "musicals/a.png" fails at the prefix, and
// "music/../a.png" has the prefix but fails at its second segment.
bool StaysInside(const std::string& file, const std::string& bundleName) {
    const auto isName = [](const std::string& segment) {
        return !segment.empty() && segment != "." && segment != "..";
    };
    // Takes an unsigned char because the bytes of non-ASCII letters can be negative as plain char
    // and would then count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return file.starts_with(bundleName + '/') && std::ranges::all_of(Engine::Split(file, '/'), isName) &&
           std::ranges::none_of(file, isControl);
}

// No value means a plain asset, which is not an error.
std::optional<FirmwareFile> ReadFirmware(const Asset& asset) {
    const std::string* firmwareText = asset.FindMetadata("Firmware");
    if (!firmwareText) {
        return std::nullopt;
    }
    const std::string* versionText = asset.FindMetadata(AssetVersion::kMetadataKey);
    const auto firmware = Engine::JsonValue::Parse(*firmwareText);
    const auto version = Engine::JsonValue::Parse(versionText ? *versionText : "{}");
    return FirmwareFile{static_cast<Zorvik::Toys::ToyTypes>(firmware["_toyType"].Int()),
                        static_cast<Firmware::FirmwareTargets>(firmware["_fwTarget"].Int()),
                        {version["_major"].Int(), version["_minor"].Int(), version["_revision"].Int()},
                        asset.File,
                        asset.MD5};
}

}  // namespace

bool FitsControlStrings(std::string_view path) {
    return path.find_first_of(";,()") == std::string_view::npos;
}

std::vector<FirmwareFile> CheckManifest(const Zorvik::Platform::Content::Bundle& bundle,
                                        const std::string& bundleName) {
    if (bundle.Assets.empty()) {
        throw std::runtime_error("it lists no assets");
    }
    if (bundle.Assets.size() > kMaxBundleAssets) {
        throw std::runtime_error(fmt::format("it lists {} files, more than the {} that a bundle may",
                                             bundle.Assets.size(), kMaxBundleAssets));
    }
    std::vector<FirmwareFile> firmwareFiles;
    for (const Asset& asset : bundle.Assets) {
        const auto firmware = ReadFirmware(asset);
        // The rule for control strings binds firmware only: a picture may have a comma in its
        // path, a firmware file may not.
        if (!StaysInside(asset.File, bundleName) || (firmware && !FitsControlStrings(asset.File))) {
            // Quoted as JSON, so that control characters in a refused path reach the log escaped.
            throw std::runtime_error(fmt::format("the path {} is not allowed", Engine::JsonQuoted(asset.File)));
        }
        if (firmware) {
            firmwareFiles.push_back(*firmware);
        }
    }
    return firmwareFiles;
}

}  // namespace ZorvikVune::AssetManagement
