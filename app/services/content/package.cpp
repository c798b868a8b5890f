/*
 * Reads bundle records and their files from the app's package through the HTTP client, and tells
 * content that cannot be read from content that is damaged. ReadBundle reports its failures to
 * Faults, while ReadAsset leaves them in its result. Faults remembers the first report of a run
 * and raises Found for it, which the component at the end passes on as a wired event.
 */
#include "app/services/content/package.h"

#include "app/services/content/asset_paths.h"
#include "app/services/content/manifest_check.h"
#include "app/services/content/md5_check.h"
#include "engine/scene/schema.h"
#include "engine/scene/wired_event.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::Package {

namespace Log = Engine::Log;
using Zorvik::Platform::Content::Asset;
using Zorvik::Platform::Content::Bundle;

Engine::Transfer Read(const std::string& path, size_t maxBytes) {
    return Engine::Use<Engine::Http>().Read(AssetPaths::PathToUrl(path), maxBytes);
}

std::optional<Bundle> ReadBundle(const std::string& bundleName) {
    const Engine::Transfer transfer = Read(AssetPaths::GetPrebundledBundlePath(bundleName), kMaxBundleRecordBytes);
    const Engine::HttpReply& reply = transfer.Reply();
    auto& faults = Engine::Use<Faults>();
    // Tested before the empty body, so that a failed transfer without a body is logged with its
    // real reason.
    if (!reply.error.empty()) {
        Log::Error("Failed to retrieve bundle at {} with error {}", transfer.Url(), reply.error);
        faults.Report();
        return std::nullopt;
    }
    if (reply.body.empty()) {
        Log::Error("Found empty stream for bundle at {}", transfer.Url());
        faults.Report();
        return std::nullopt;
    }
    // FromJson throws on a record it cannot take. Caught here, that becomes the same empty result
    // as a failed read.
    try {
        return Bundle::FromJson(reply.body);
    } catch (const std::exception& error) {
        // The record is the package's, but what a damaged one holds is no text for the log.
        Log::Error(
            "Failed to deserialize bundle at {}\n\nBundle contents of {} bytes, not shown\n\nCaught exception {}",
            transfer.Url(), reply.body.size(), error.what());
        faults.Report();
        return std::nullopt;
    }
}

File ReadAsset(const Asset& asset) {
    const Engine::Transfer transfer = Read(AssetPaths::GetPrebundlePath(asset.File), kMaxBundleBytes);
    const Engine::HttpReply& reply = transfer.Reply();
    // Has to come before the test of the error, since a file above the limit also counts as an
    // error and would then be returned as unreadable instead of damaged.
    if (reply.tooLarge) {
        return {.damaged = true};
    }
    if (!reply.error.empty()) {
        Log::Error("File {} failed to stream with error {} ", transfer.Url(), reply.error);
        return {};
    }
    // Bytes are handed out only once they match the digest that the manifest gave for them.
    if (!MD5Check::HasDigest(reply.body, asset.MD5)) {
        return {.damaged = true};
    }
    return {.bytes = reply.body};
}

void Faults::Report() {
    // The flag is set before the event is raised, so a listener that reports again does not raise
    // it again. The first call gets the old value false and raises; the second gets true and does
    // nothing.
    if (!std::exchange(_found, true)) {
        Found.Raise();
    }
}

namespace {

// Lets data tell the user that the app's own content is missing or damaged: without it the app would run on without
// firmware or texts, and say nothing of why.
class InvokeEventOnDamagedPackage final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvokeEventOnDamagedPackage>& schema) {
        schema.Field("damaged", &InvokeEventOnDamagedPackage::_damaged);
    }

private:
    void FirstFrame() override {
        auto& faults = Engine::Use<Faults>();
        // Found is not raised again for a fault from before this frame, so the state is also asked
        // for below. One of the two ways applies in a run, and data hears of the damage once.
        faults.Found.Subscribe(this, [this] { _damaged.Invoke(); });
        if (faults.WereFound()) {
            _damaged.Invoke();
        }
    }

    Engine::WiredEvent<> _damaged;
};

REGISTER_COMPONENT(InvokeEventOnDamagedPackage);

}  // namespace

}  // namespace ZorvikVune::AssetManagement::Package
