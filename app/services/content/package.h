#pragma once

#include <optional>
#include <string>

#include "app/services/content/bundle.h"
#include "engine/device/http.h"

// The content that comes with the app's package, whose files may not be plain files on a phone.
namespace ZorvikVune::AssetManagement::Package {

// Done when it returns, as the package is on the device.
Engine::Transfer Read(const std::string& path);

// The record of the app's own bundle of that name; none, with the reason in the log, if it cannot be read.
std::optional<Zorvik::Platform::Content::Bundle> ReadBundle(const std::string& bundleName);

struct File {
    std::optional<std::string> bytes;  // None if it cannot be read, with the reason in the log, or is damaged.
    bool damaged = false;              // It does not match its digest.
};

File ReadAsset(const Zorvik::Platform::Content::Asset& asset);

}  // namespace ZorvikVune::AssetManagement::Package
