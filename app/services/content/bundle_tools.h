#pragma once

#include <optional>
#include <string>

#include "app/services/content/bundle.h"

// For tools that put bundles together. Writing makes the folders on the way, and replaces a file that is there.
namespace ZorvikVune::AssetManagement {

namespace FileWriter {

// A file that is missing is a logged error; one that is no bundle throws.
std::optional<Zorvik::Platform::Content::Bundle> LoadBundle(const std::string& path);
bool WriteBundle(const std::string& path, const Zorvik::Platform::Content::Bundle& bundle);
bool CopyFile(const std::string& source, const std::string& destination);

}  // namespace FileWriter

namespace MD5Check {

// In upper case; nothing if the file is missing.
std::optional<std::string> GenerateMD5HashString(const std::string& path);
bool CheckFileMD5(const std::string& path, const std::string& digest);

}  // namespace MD5Check
}  // namespace ZorvikVune::AssetManagement
