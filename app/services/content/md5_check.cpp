/*
 * Computes MD5 digests of files and of bytes in memory and compares them with expected ones
 * without regard to case.
 */
#include "app/services/content/md5_check.h"

#include "app/services/content/manifest_check.h"
#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/device/md5.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::MD5Check {

std::optional<HashedFile> ReadFileAndGenerateMD5Hash(const std::string& path) {
    auto bytes = Engine::Use<Engine::Files>().Read(path, kMaxBundleBytes);
    if (!bytes) {
        return std::nullopt;
    }
    // The order matters: values in braces are evaluated from left to right, so the digest is taken
    // before the bytes are moved away.
    return HashedFile{Engine::ToUpper(Engine::Md5(*bytes)), std::move(*bytes)};
}

std::optional<std::string> GenerateMD5HashString(const std::string& path) {
    std::error_code error;
    const auto digest = Engine::Md5OfFile(path, kMaxBundleBytes, error);
    if (error == Engine::FileError::TooLarge) {
        Engine::Log::Warning("{} is larger than any bundle may be, so it is not read", path);
    }
    return digest ? std::optional(Engine::ToUpper(*digest)) : std::nullopt;
}

bool CheckFileMD5(const std::string& path, std::string_view digest) {
    // A file that cannot be read gives an empty optional, which equals no string, so a missing
    // file fails the check like a damaged one.
    return GenerateMD5HashString(path) == Engine::ToUpper(digest);
}

bool HasDigest(std::string_view bytes, std::string_view digest) {
    return Engine::EqualsIgnoringCase(Engine::Md5(bytes), digest);
}

}  // namespace ZorvikVune::AssetManagement::MD5Check
