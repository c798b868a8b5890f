#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/services/content/bundle.h"
#include "engine/device/http.h"

// Each write makes the folders on its way, replaces a file that is there, and says whether it worked; a failure is
// logged with its reason.
namespace ZorvikVune::AssetManagement::FileWriter {

bool WriteBytes(std::string_view bytes, const std::string& path);

// Writes what a transfer has brought. One that has failed, or is not done, is a logged error.
bool WriteStreamedData(const Engine::Transfer& transfer, const std::string& path);

// For tools that edit bundles. A missing file is a logged error; one that is no bundle throws.
std::optional<Zorvik::Platform::Content::Bundle> LoadBundle(const std::string& path);
bool WriteBundle(const std::string& path, const Zorvik::Platform::Content::Bundle& bundle);
bool CopyFile(const std::string& source, const std::string& destination);

}  // namespace ZorvikVune::AssetManagement::FileWriter
