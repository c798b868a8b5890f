#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests of files, as upper-case hexadecimal text. A file that cannot be read has none.
namespace ZorvikVune::AssetManagement::MD5Check {

struct HashedFile {
    std::string digest;
    std::string bytes;
};

std::optional<HashedFile> ReadFileAndGenerateMD5Hash(const std::string& path);
std::optional<std::string> GenerateMD5HashString(const std::string& path);

// The digest may be in either case.
bool CheckFileMD5(const std::string& path, std::string_view digest);
bool HasDigest(std::string_view bytes, std::string_view digest);

}  // namespace ZorvikVune::AssetManagement::MD5Check
