#pragma once

#include "app/services/web/semver.h"

namespace ZorvikVune::AssetManagement {

enum class DeployTarget { Staging, Production };

namespace AppVersion {

// The deployment of the web services that this build talks to.
inline constexpr DeployTarget kDeployTarget = DeployTarget::Production;

Zorvik::Platform::Semver CurrentVersion();

// The version with which the content was last deployed; 0.0.0 before that.
Zorvik::Platform::Semver LastLaunchedVersion();
void SetLastLaunchedVersion(const Zorvik::Platform::Semver& version);

}  // namespace AppVersion
}  // namespace ZorvikVune::AssetManagement
