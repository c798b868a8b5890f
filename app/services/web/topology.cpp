/*
 * Gives the root addresses of the web services for four deployments. The accessors look an address
 * up in the settings at each call and store nothing, and the derived types differ just in the name
 * and prefixes that they hand to the base.
 */
#include "app/services/web/topology.h"

#include "app/services/service_settings.h"

namespace Zorvik::Platform {

namespace Settings = ZorvikVune::ServiceSettings;

// Content has a prefix of its own, and the other three services share one. A deployment can
// therefore take its content from one place and the rest from another.
Topology::Topology(std::string name, std::string contentDeployment, std::string deployment)
    : _name(std::move(name)), _contentDeployment(std::move(contentDeployment)), _deployment(std::move(deployment)) {}

std::string Topology::Content() const {
    return Settings::Get(Settings::kContent, _contentDeployment);
}

std::string Topology::Warehouse() const {
    return Settings::Get(Settings::kWarehouse, _deployment);
}

std::string Topology::Signups() const {
    return Settings::Get(Settings::kSignups, _deployment);
}

std::string Topology::Feedback() const {
    return Settings::Get(Settings::kFeedback, _deployment);
}

struct ProductionTopology final : Topology {
    ProductionTopology() : Topology("Production", "", "") {}
};

struct StagingTopology final : Topology {
    StagingTopology() : Topology("Staging", Settings::kStaging, Settings::kStaging) {}
};

// Staging, but for the content.
struct DevelopmentTopology final : Topology {
    // Content is looked up under kDevelopment, while Warehouse, Signups and Feedback use kStaging.
    DevelopmentTopology() : Topology("", Settings::kDevelopment, Settings::kStaging) {}
};

struct TestingTopology final : Topology {
    TestingTopology() : Topology("Testing", Settings::kTesting, Settings::kTesting) {}
};

REGISTER_COMPONENT(ProductionTopology);
REGISTER_COMPONENT(StagingTopology);
REGISTER_COMPONENT(DevelopmentTopology);
REGISTER_COMPONENT(TestingTopology);

}  // namespace Zorvik::Platform
