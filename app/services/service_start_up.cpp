/*
 * Starts analytics and gives the web components the values of the deployment that this build is
 * made for. The analytics key and the sign-up secret come from GetForDeployTarget, and the
 * topology is chosen by the same build constant, so that all of them belong to one deployment. The
 * last component writes what became of a warehouse batch to the log.
 */
#include "app/services/app_version.h"
#include "app/services/service_settings.h"
#include "app/services/warehouse/collector.h"
#include "engine/device/analytics.h"
#include "engine/scene/world.h"

// What ties the web client and product analytics to this build's deployment.
namespace ZorvikVune::Platform {

namespace Web = Zorvik::Platform;

class InitializeAnalytics final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InitializeAnalytics>& schema) { schema.Rank(Web::kWebClientRank); }

private:
    void FirstFrame() override {
        auto& analytics = Engine::Use<Engine::Analytics>();
        // Logging and child privacy are set ahead of Initialize, so that both are in place when
        // analytics starts with its key.
        analytics.SetLogging(true);
        analytics.SetChildPrivacy(true);
        analytics.Initialize(ServiceSettings::GetForDeployTarget(ServiceSettings::kAnalyticsKey));
        Engine::Log::Info("Analytics initialized");
    }
};

// Gives the client, the sign-up service and the collector of its own object their deployment.
class SetClientTopology final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SetClientTopology>& schema) {
        schema.Field("production", &SetClientTopology::_production).Field("staging", &SetClientTopology::_staging);
    }

private:
    void WhenCreated() override {
        using namespace AssetManagement;
        // Any target but production gets the staging topology, the same choice that
        // GetForDeployTarget makes for the settings. The two have to stay in step.
        const auto topology = AppVersion::kDeployTarget == DeployTarget::Production ? _production : _staging;
        // The client, the collector and the sign-up service are looked for on this component's own
        // object, so they have to be placed there together. Collector::Publish reads through its
        // topology once records wait, and needs it set by then.
        Owner().Require<Web::Client>().Topology = topology;
        Owner().Require<Web::Warehouse::Collector>().Topology = topology;
        Owner().Require<Web::Signups::SignupsService>().Secret =
            ServiceSettings::GetForDeployTarget(ServiceSettings::kSignupSecret);
    }

    Engine::Ref<Web::Topology> _production;
    Engine::Ref<Web::Topology> _staging;
};

// Logs what became of a batch.
class WarehousePublishHandler final : public Web::Warehouse::PublishHandler {
    // PublishHandler has already dropped the status and the body of the reply, so there is nothing
    // more to log.
    void Success() override { Engine::Log::Info("Success"); }
    void Failure(const std::string& error) override { Engine::Log::Error("Could not connect: {}", error); }
    void BadRequest(const std::string& error) override { Engine::Log::Error("Bad Request 400: {}", error); }

    void InternalServerError(const std::string& error) override {
        Engine::Log::Error("Internal Server Error 500: {}", error);
    }

    // The status comes along here because this method stands for no fixed one, as those for 400
    // and 500 do.
    void Unexpected(int status, const std::string& error) override {
        Engine::Log::Error("Unexpected error {}: {}", status, error);
    }
};

REGISTER_COMPONENT(InitializeAnalytics);
REGISTER_COMPONENT(SetClientTopology);
REGISTER_COMPONENT(WarehousePublishHandler);

}  // namespace ZorvikVune::Platform
