#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/services/content/bundle.h"
#include "app/services/content/deployed_firmware.h"

namespace ZorvikVune::AssetManagement {

// What a bundle may hold, far beyond any of ours: a service could otherwise fill the phone. The count is checked before
// anything is fetched, and the size as it is: each download may take only what is left of it.
constexpr size_t kMaxBundleAssets = 1000;
constexpr size_t kMaxBundleBytes = 64 * 1024 * 1024;
// A bundle's record, which lists its files.
constexpr size_t kMaxBundleRecordBytes = 1024 * 1024;

// An asset that is a firmware file for one model and target.
struct FirmwareFile {
    Zorvik::Toys::ToyTypes toyType;
    Firmware::FirmwareTargets target;
    AssetVersion version;
    std::string file;
    std::string md5;
};

// Whether a firmware file's path can go into the updater's control strings, which cannot carry ';', ',', '(' or ')'.
bool FitsControlStrings(std::string_view path);

// Gives the firmware files of a bundle that is safe to install. Throws a std::runtime_error if it has no assets or more
// than a bundle may, a path that leaves its folder, or metadata that cannot be read.
std::vector<FirmwareFile> CheckManifest(const Zorvik::Platform::Content::Bundle& bundle, const std::string& bundleName);

}  // namespace ZorvikVune::AssetManagement
