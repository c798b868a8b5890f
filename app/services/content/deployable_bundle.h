#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/services/content/bundle.h"
#include "app/services/content/bundle_folder.h"
#include "app/services/content/manifest_check.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ZorvikVune::AssetManagement {

class BundleFetchHandler;

// One bundle on its way from the app's package, or from the content service, into the profile.
class DeployableBundle {
public:
    enum class DeployResult { Success, DeployFailed };

    explicit DeployableBundle(std::string bundleName);

    void RetrievePrebundled();
    Engine::Routine RetrieveRemote(Engine::Ref<BundleFetchHandler> fetcher);

    // Whether a bundle was retrieved that is later than the one deployed.
    bool IsNewer() const;

    Engine::Routine DeployAssets();
    DeployResult Result() const { return _result; }

private:
    using Asset = Zorvik::Platform::Content::Asset;

    // Whether the deployed folder holds every file of the bundle that was last deployed, each with its digest.
    bool DeployedIsIntact() const;
    Engine::Routine Install();
    // False if the file cannot be copied; a damaged one is noted and not copied.
    bool CopyPrebundled(const Asset& asset, std::vector<std::string>& damaged);
    void LeaveOut(const std::vector<std::string>& damaged, std::vector<FirmwareFile>& firmwareFiles);
    Engine::Routine FetchRemote(const Asset* asset, bool* fetched);
    void RegisterAsDeployed(const std::vector<FirmwareFile>& firmwareFiles) const;

    std::string _bundleName;
    BundleFolder _folder;
    std::optional<Zorvik::Platform::Content::Bundle> _bundle;
    bool _isRemote = false;
    DeployResult _result = DeployResult::DeployFailed;
    // What is left of the most that one installation may fetch.
    size_t _bytesLeft = 0;
};

}  // namespace ZorvikVune::AssetManagement
