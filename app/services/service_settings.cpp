/*
 * Looks up service settings by name, where a deployment other than production is a prefix that
 * ends in a dot. IsKnown splits that prefix off to check a name, and Get puts it in front.
 */
#include "app/services/service_settings.h"

#include <algorithm>

#include "app/services/app_version.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::ServiceSettings {

bool IsKnown(std::string_view name) {
    static constexpr std::string_view kNames[] = {kContent,      kWarehouse,        kSignups,           kFeedback,
                                                  kAgeGate,      kEventApi,         kEventApiKey,       kAnalyticsKey,
                                                  kSignupSecret, kEducationAppPage, kProgrammingAppPage};
    // Without a dot, find gives npos, and npos + 1 wraps to 0, so "content" has an empty
    // deployment. "staging.content" splits into "staging." and "content".
    const std::string_view deployment = name.substr(0, name.find('.') + 1);
    return (deployment.empty() || deployment == kStaging || deployment == kDevelopment || deployment == kTesting) &&
           std::ranges::count(kNames, name.substr(deployment.size())) > 0;
}

std::string Get(std::string_view name, std::string_view deployment) {
    return Engine::Use<Engine::Device>().Service(fmt::format("{}{}", deployment, name));
}

std::string GetForDeployTarget(std::string_view name) {
    using namespace AssetManagement;
    // A build for any other target reads the staging values; the development and testing prefixes
    // are not picked here.
    return Get(name, AppVersion::kDeployTarget == DeployTarget::Production ? "" : kStaging);
}

}  // namespace ZorvikVune::ServiceSettings
