/*
 * Takes a bundle through three steps that the caller runs in order: retrieve its manifest, ask
 * whether it is newer, then deploy it. Deploying checks the manifest, gathers every file in a
 * temporary folder and swaps that folder in only when the set is complete. The swap is given the
 * step that records firmware, manifest and timestamp in the preferences. The next run's test for
 * newer content reads the manifest and timestamp back, so what is recorded has to match what was
 * installed.
 */
#include "app/services/content/deployable_bundle.h"

#include "app/services/content/asset_paths.h"
#include "app/services/content/bundle_fetch_handler.h"
#include "app/services/content/file_writer.h"
#include "app/services/content/manifest_check.h"
#include "app/services/content/md5_check.h"
#include "app/services/content/own_firmware.h"
#include "app/services/content/package.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement {
namespace {

namespace Log = Engine::Log;
namespace Timestamp = Zorvik::Platform::Warehouse::Timestamp;
using Zorvik::Platform::Content::Asset;

// Tries for each file, not for the whole bundle. A transfer error and a wrong digest each use one
// up.
constexpr int kMaxEndpointAttempts = 3;

std::string GetBundleVersionKey(const std::string& bundleName) {
    return "BTS_" + bundleName;
}

// The manifest of the bundle last deployed, which tells what its folder has to hold.
std::string GetManifestKey(const std::string& bundleName) {
    return "Manifest_" + bundleName;
}

// A stored text that is no timestamp counts as the earliest time, so a bundle with any later time
// is newer than it.
Timestamp::Instant GetDeployedBundleTime(const std::string& bundleName) {
    try {
        return Timestamp::Parse(Engine::Use<Engine::Preferences>().GetString(GetBundleVersionKey(bundleName)));
    } catch (const std::invalid_argument&) {
        return Timestamp::kEarliest;
    }
}

}  // namespace

// _folder is built from the member, since the parameter has been moved from by then. This relies
// on _bundleName being declared before _folder in the class.
DeployableBundle::DeployableBundle(std::string bundleName) : _bundleName(std::move(bundleName)), _folder(_bundleName) {
    _folder.Recover();
}

void DeployableBundle::RetrievePrebundled() {
    _isRemote = false;
    _bundle = Package::ReadBundle(_bundleName);
    if (_bundle) {
        Log::Info("Retrieved prebundled bundle {} with timestamp {}", _bundle->Name, _bundle->Timestamp);
    }
}

Engine::Routine DeployableBundle::RetrieveRemote(Engine::Ref<BundleFetchHandler> fetcher) {
    _isRemote = true;
    // Cleared before the first way out, so that a busy fetcher leaves no bundle from an earlier
    // retrieval for IsNewer to find.
    _bundle.reset();
    if (fetcher->Status() == BundleFetchHandler::FetchStatus::Fetching) {
        Log::Warning("Can't retrieve a bundle with a busy BundleFetchHandler");
        co_return;
    }
    Log::Info("cms-check - Attempting download of {} bundle.", _bundleName);
    fetcher->StartDownload(_bundleName);
    co_await fetcher->WaitUntilDone();

    _bundle = fetcher->Bundle();
    if (_bundle) {
        // The timestamp is stored and looked up under this name, so the reply must not be able to
        // change it.
        _bundle->Name = _bundleName;
        Log::Info("Retrieved remote bundle {} with timestamp {}", _bundle->Name, _bundle->Timestamp);
    } else {
        Log::Warning("cms-check - Failed to download bundle {} with error {}", _bundleName, fetcher->ErrorMessage());
    }
}

// The time must be strictly later: a bundle with the deployed timestamp is skipped while the files
// are intact, but deployed once one of them is damaged. The files are hashed only if a bundle was
// retrieved.
bool DeployableBundle::IsNewer() const {
    // Content that has been deleted or damaged in the profile is deployed again, whatever the preferences say.
    return _bundle &&
           _bundle->Time > (DeployedIsIntact() ? GetDeployedBundleTime(_bundle->Name) : Timestamp::kEarliest);
}

// Checks against the manifest stored at the last deployment, not the one just retrieved. Files
// that LeaveOut dropped are not in it, so their absence does not count as damage.
bool DeployableBundle::DeployedIsIntact() const {
    if (!_folder.Exists()) {
        return false;
    }
    std::optional<Zorvik::Platform::Content::Bundle> deployed;
    try {
        deployed = Zorvik::Platform::Content::Bundle::FromJson(
            Engine::Use<Engine::Preferences>().GetString(GetManifestKey(_bundleName)));
    } catch (const std::exception&) {
        Log::Warning("Bundle {} has no record of its files, so it is deployed again", _bundleName);
        return false;
    }
    for (const Asset& asset : deployed->Assets) {
        if (!MD5Check::CheckFileMD5(AssetPaths::GetDeployPath(asset.File), asset.MD5)) {
            Log::Warning("The deployed file {} is missing or damaged, so bundle {} is deployed again", asset.File,
                         _bundleName);
            return false;
        }
    }
    return true;
}

Engine::Routine DeployableBundle::DeployAssets() {
    const char* source = _isRemote ? "from remote" : "from prebundle";
    // A remote bundle that could not be retrieved counts as Success, as the deployed content stays
    // in use; a missing packaged one is a failure. With a bundle at hand the result starts as
    // DeployFailed, and only the end of Install changes it, so each early return there is a
    // failure.
    _result = !_bundle && _isRemote ? DeployResult::Success : DeployResult::DeployFailed;
    if (_bundle) {
        co_await Install();
    }
    if (_result == DeployResult::Success) {
        co_return;
    }
    if (_bundle) {
        _folder.ClearTemp();
        Log::Error("Failed to deploy {} bundle {} version {}", source, _bundle->Name, _bundle->Version.ToString());
    } else {
        Log::Error("Failed to deploy {} bundle {} because bundle could not be retrieved!", source, _bundleName);
    }
}

Engine::Routine DeployableBundle::Install() {
    std::vector<FirmwareFile> firmwareFiles;
    try {
        // The manifest is checked before the temporary folder is touched or anything is fetched,
        // because its paths decide where files are written.
        firmwareFiles = CheckManifest(*_bundle, _bundleName);
    } catch (const std::runtime_error& fault) {
        Log::Error("Refusing bundle {}: {}", _bundleName, fault.what());
        co_return;
    }

    bool complete = _folder.ClearTemp();
    _bytesLeft = kMaxBundleBytes;
    std::vector<std::string> damaged;
    // The first file that fails ends the loop. The asset list must not change while it runs, since
    // FetchRemote holds a pointer into it across its waits.
    for (auto asset = _bundle->Assets.begin(); complete && asset != _bundle->Assets.end(); ++asset) {
        if (_isRemote) {
            co_await FetchRemote(&*asset, &complete);
        } else {
            complete = CopyPrebundled(*asset, damaged);
        }
    }
    // Has to come before the swap: RegisterAsDeployed stores what is left in _bundle and
    // firmwareFiles, and a dropped file still listed there would make the next check find the
    // folder damaged.
    if (!damaged.empty()) {
        LeaveOut(damaged, firmwareFiles);
    }
    if (complete && _folder.ReplaceWithTemp([&] { RegisterAsDeployed(firmwareFiles); })) {
        _result = DeployResult::Success;
    }
}

bool DeployableBundle::CopyPrebundled(const Asset& asset, std::vector<std::string>& damaged) {
    const Package::File file = Package::ReadAsset(asset);
    if (file.damaged) {
        // Returning true lets the loop go on to the other files. A file with no bytes that is not
        // marked damaged returns false below and fails the whole bundle.
        damaged.push_back(asset.File);
        return true;
    }
    const bool written = file.bytes && FileWriter::WriteBytes(*file.bytes, AssetPaths::GetTempPath(asset.File));
    Log::Info("{} prebundled asset {}", written ? "Wrote" : "Failed to write", asset.File);
    return written;
}

// A damaged file of the app's own would be deployed again at every start, and a damaged image would fail every update.
// Without them the rest counts as deployed, so that the damage is told once; installing the app again mends it.
void DeployableBundle::LeaveOut(const std::vector<std::string>& damaged, std::vector<FirmwareFile>& firmwareFiles) {
    const auto isDamaged = [&](const std::string& file) { return std::ranges::count(damaged, file) > 0; };
    std::erase_if(_bundle->Assets, [&](const Asset& asset) { return isDamaged(asset.File); });
    std::erase_if(firmwareFiles, [&](const FirmwareFile& firmware) { return isDamaged(firmware.file); });
    Log::Error(
        "The app's own bundle {} is damaged, and what does not match its record is left out until the app is installed "
        "again: {}",
        _bundleName, fmt::join(damaged, ", "));
    Engine::Use<Package::Faults>().Report();
}

// The outcome goes out through fetched, so both pointers must stay valid until the routine ends;
// Install sees to that by waiting for it.
Engine::Routine DeployableBundle::FetchRemote(const Asset* asset, bool* fetched) {
    const std::string tempPath = AssetPaths::GetTempPath(asset->File);
    const std::string deployedPath = AssetPaths::GetDeployPath(asset->File);
    // A file that is already deployed with the right digest is copied, which takes nothing from
    // _bytesLeft.
    if (MD5Check::CheckFileMD5(deployedPath, asset->MD5)) {
        *fetched = FileWriter::CopyFile(deployedPath, tempPath);
        if (*fetched) {
            Log::Info("Copied old asset {}", asset->File);
        } else {
            Log::Error("Failed to copy old asset {}", asset->File);
        }
        co_return;
    }

    Log::Info("Retrieving remote asset {} from url {} ", asset->File, asset->Ref);
    // Plain http is accepted for files only when the content service's own address uses it.
    const bool httpsOnly = Engine::Uri::Scheme(CmsClient().BaseUri()) != "http";
    for (int attempt = 0; attempt < kMaxEndpointAttempts; ++attempt) {
        // The limit is what the files before this one have left: after 40 MB of the 64 MB, the
        // next may bring 24 MB. Only a body with the right digest is subtracted, so failed tries
        // do not shrink it. _bytesLeft is unsigned, so the subtraction relies on the limit having
        // been kept.
        const Engine::Transfer transfer = Engine::Use<Engine::Http>().Download(asset->Ref, httpsOnly, _bytesLeft);
        co_await transfer.Finished();
        const Engine::HttpReply& reply = transfer.Reply();
        if (reply.tooLarge) {
            // Another try would fetch as much again.
            Log::Error("Refusing bundle {}: its files come to more than the {} KB that a bundle may hold", _bundleName,
                       kMaxBundleBytes / 1024);
            break;
        }
        if (!reply.error.empty()) {
            Log::Error("File {} failed to stream with error {} ", transfer.Url(), reply.error);
        } else if (!MD5Check::HasDigest(reply.body, asset->MD5)) {
            Log::Error("File {} does not have the digest in its manifest", asset->Ref);
        } else {
            // Downloading again would not help a file that cannot be written; the writer has said why.
            _bytesLeft -= reply.body.size();
            *fetched = FileWriter::WriteBytes(reply.body, tempPath);
            if (*fetched) {
                Log::Info("Streamed asset {}", asset->File);
            } else {
                Log::Error("Failed to write remote asset {}", asset->File);
            }
            co_return;
        }
    }
    // Reached when the tries are used up or the size limit ended them; a failed write has returned
    // above.
    Log::Error("Failed to download remote asset: {}", asset->Ref);
    *fetched = false;
}

void DeployableBundle::RegisterAsDeployed(const std::vector<FirmwareFile>& firmwareFiles) const {
    std::vector<std::pair<Zorvik::Toys::ToyTypes, Firmware::FirmwareTargets>> kept;
    for (const auto& [toyType, target, version, file, md5] : firmwareFiles) {
        // Noted before the refusal check, so that ForgetAllBut also leaves the entry of a refused
        // model and target alone.
        kept.emplace_back(toyType, target);
        if (_isRemote && OwnFirmware::IsRefused(md5)) {
            Log::Warning("The {} firmware {} once failed to update a robot, so it is not offered",
                         Engine::EnumName(target), file);
            OwnFirmware::Use(toyType, target);
            continue;
        }
        DeployedFirmware::RegisterFirmware(toyType, target, version, file);
        Log::Info("Registered deployed {} firmware version {} for toy {}", Engine::EnumName(target), version.ToString(),
                  ToString(toyType));
    }
    DeployedFirmware::ForgetAllBut(_bundleName, kept);
    auto& preferences = Engine::Use<Engine::Preferences>();
    // The two records belong together: DeployedIsIntact reads the manifest, and IsNewer compares
    // against the timestamp.
    preferences.SetString(GetManifestKey(_bundleName), _bundle->ToJson());
    preferences.SetString(GetBundleVersionKey(_bundle->Name), _bundle->Timestamp);
    Log::Info("Deployed bundle {} timestamp {}", _bundle->Name, _bundle->Timestamp);
}

}  // namespace ZorvikVune::AssetManagement
