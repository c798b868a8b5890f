/*
 * Reads, writes, copies and checks bundle files for tools. Files are read whole into memory, and a
 * failed read comes back as an empty optional or false.
 */
#include "app/services/content/bundle_tools.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/device/md5.h"

namespace ZorvikVune::AssetManagement {

using Zorvik::Platform::Content::Bundle;

std::optional<Bundle> FileWriter::LoadBundle(const std::string& path) {
    if (const auto text = Engine::ReadFile(path)) {
        return Bundle::FromJson(*text);
    }
    Engine::Log::Error("BundleEditor: cannot read {}", path);
    return std::nullopt;
}

bool FileWriter::WriteBundle(const std::string& path, const Bundle& bundle) {
    return Engine::WriteFile(path, bundle.ToJson());
}

bool FileWriter::CopyFile(const std::string& source, const std::string& destination) {
    const auto bytes = Engine::ReadFile(source);
    // Tests whether the read succeeded before writing, so a missing source leaves the destination
    // untouched.
    return bytes && Engine::WriteFile(destination, *bytes);
}

std::optional<std::string> MD5Check::GenerateMD5HashString(const std::string& path) {
    const auto bytes = Engine::ReadFile(path);
    return bytes ? std::optional(Engine::ToUpper(Engine::Md5(*bytes))) : std::nullopt;
}

bool MD5Check::CheckFileMD5(const std::string& path, const std::string& digest) {
    // Both sides are in upper case, so a digest in either case matches. A missing file gives no
    // hash, which equals no digest, not even an empty one.
    return GenerateMD5HashString(path) == Engine::ToUpper(digest);
}

}  // namespace ZorvikVune::AssetManagement
