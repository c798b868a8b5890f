#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::AssetManagement {

class BundleFetchHandler;

// Brings the content up to date: first from the app's package, which takes no frame, then from the content service.
class DeployAssets final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DeployAssets>& schema);

    // Does nothing while a deployment runs, and after one has failed.
    void Deploy();

    Engine::WiredEvent<> OnSuccess;
    Engine::WiredEvent<> OnFail;

private:
    enum class State { Idle, Deploying, Failed };
    enum class Source { Prebundled, Remote };

    void FirstFrame() override;
    Engine::Routine DeployAll();
    Engine::Routine RunPass(Source source, bool forced);

    Engine::Ref<BundleFetchHandler> _remoteBundleRetriever;
    bool _forcePrebundledOnly = false;
    bool _forceRemoteDeployAlways = false;
    bool _requireRemoteBundleSuccess = false;
    bool _deployOnStart = false;
    State _state = State::Idle;
};

}  // namespace ZorvikVune::AssetManagement
