#include "app/services/content/package.h"

#include "app/services/content/asset_paths.h"
#include "app/services/content/md5_check.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::Package {

namespace Log = Engine::Log;
using Zorvik::Platform::Content::Asset;
using Zorvik::Platform::Content::Bundle;

Engine::Transfer Read(const std::string& path) {
    return Engine::Use<Engine::Http>().Read(AssetPaths::PathToUrl(path));
}

std::optional<Bundle> ReadBundle(const std::string& bundleName) {
    const Engine::Transfer transfer = Read(AssetPaths::GetPrebundledBundlePath(bundleName));
    const Engine::HttpReply& reply = transfer.Reply();
    if (!reply.error.empty()) {
        Log::Error("Failed to retrieve bundle at {} with error {}", transfer.Url(), reply.error);
        return std::nullopt;
    }
    if (reply.body.empty()) {
        Log::Error("Found empty stream for bundle at {}", transfer.Url());
        return std::nullopt;
    }
    try {
        return Bundle::FromJson(reply.body);
    } catch (const std::exception& error) {
        Log::Error("Failed to deserialize bundle at {}\n\nBundle contents {}\n\nCaught exception {}", transfer.Url(),
                   reply.body, error.what());
        return std::nullopt;
    }
}

File ReadAsset(const Asset& asset) {
    const Engine::Transfer transfer = Read(AssetPaths::GetPrebundlePath(asset.File));
    const Engine::HttpReply& reply = transfer.Reply();
    if (!reply.error.empty()) {
        Log::Error("File {} failed to stream with error {} ", transfer.Url(), reply.error);
        return {};
    }
    if (!MD5Check::HasDigest(reply.body, asset.MD5)) {
        return {.damaged = true};
    }
    return {.bytes = reply.body};
}

}  // namespace ZorvikVune::AssetManagement::Package
