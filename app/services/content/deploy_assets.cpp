/*
 * Runs a deployment as one routine of up to two passes over the same list of bundles, the packaged
 * ones first and then those of the content service. A pass reports failure only through _state,
 * which the routine reads afterwards to choose between the remote pass, OnFail and OnSuccess. The
 * same field keeps a second deployment from starting beside the first.
 */
#include "app/services/content/deploy_assets.h"

#include "app/services/app_version.h"
#include "app/services/content/asset_paths.h"
#include "app/services/content/bundle_fetch_handler.h"
#include "app/services/content/deployable_bundle.h"
#include "app/services/web/client.h"

namespace ZorvikVune::AssetManagement {

REGISTER_COMPONENT(DeployAssets);

void DeployAssets::Describe(Engine::Schema<DeployAssets>& schema) {
    // Right after the web client, so that the content is there for every other first frame.
    schema.Rank(Zorvik::Platform::kWebClientRank + 1)
        .Field("remoteBundleRetriever", &DeployAssets::_remoteBundleRetriever)
        .Field("forcePrebundledOnly", &DeployAssets::_forcePrebundledOnly)
        .Field("forceRemoteDeployAlways", &DeployAssets::_forceRemoteDeployAlways)
        .Field("requireRemoteBundleSuccess", &DeployAssets::_requireRemoteBundleSuccess)
        .Field("deployOnStart", &DeployAssets::_deployOnStart)
        .Field("onSuccess", &DeployAssets::OnSuccess)
        .Field("onFail", &DeployAssets::OnFail)
        .Operation("Deploy", &DeployAssets::Deploy);
}

void DeployAssets::Deploy() {
    if (_state == State::Idle) {
        StartRoutine(DeployAll());
    }
}

void DeployAssets::FirstFrame() {
    if (_deployOnStart) {
        Deploy();
    }
}

Engine::Routine DeployAssets::DeployAll() {
    _state = State::Deploying;
    co_await RunPass(Source::Prebundled, _forcePrebundledOnly);

    // With both force flags set the remote pass still runs; with _forcePrebundledOnly alone it
    // does not. Without a base address it is skipped too, and the packaged content alone decides
    // the outcome.
    const bool wantsRemote = !_forcePrebundledOnly || _forceRemoteDeployAlways;
    if (_state != State::Failed && wantsRemote && !CmsClient().BaseUri().empty()) {
        co_await RunPass(Source::Remote, _forceRemoteDeployAlways);
    }
    if (_state == State::Failed) {
        // _state stays Failed from here on, which is why later calls of Deploy do nothing.
        OnFail.Invoke();
        co_return;
    }
    AppVersion::SetLastLaunchedVersion(AppVersion::CurrentVersion());
    Engine::Log::Info("Finished deploying all bundles");
    // _state is still Deploying here, so a Deploy called from within this Invoke starts nothing.
    OnSuccess.Invoke();
    _state = State::Idle;
}

Engine::Routine DeployAssets::RunPass(Source source, bool forced) {
    for (const char* name : AssetPaths::kBundleNames) {
        DeployableBundle bundle(name);
        if (source == Source::Remote) {
            co_await bundle.RetrieveRemote(_remoteBundleRetriever);
        } else {
            bundle.RetrievePrebundled();
        }
        if (!forced && !bundle.IsNewer()) {
            continue;
        }
        co_await bundle.DeployAssets();
        // A failed remote bundle ends the deployment only if _requireRemoteBundleSuccess is set;
        // otherwise the pass goes on to the next name.
        if (bundle.Result() == DeployableBundle::DeployResult::DeployFailed &&
            (source == Source::Prebundled || _requireRemoteBundleSuccess)) {
            _state = State::Failed;
            co_return;
        }
    }
}

}  // namespace ZorvikVune::AssetManagement
