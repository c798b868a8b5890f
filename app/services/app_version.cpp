/*
 * Reads the running version from the device, and keeps the last launched one as text in the
 * preferences, where an absent entry reads as 0.0.0. The setter calls no Save, so storing is left
 * to the caller.
 */
#include "app/services/app_version.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::AppVersion {

using Zorvik::Platform::Semver;

constexpr std::string_view kLastAppVersionKey = "LAV";

Semver CurrentVersion() {
    return Semver(Engine::Use<Engine::Device>().AppVersion());
}

Semver LastLaunchedVersion() {
    return Semver(Engine::Use<Engine::Preferences>().GetString(kLastAppVersionKey, "0.0.0"));
}

void SetLastLaunchedVersion(const Semver& version) {
    Engine::Use<Engine::Preferences>().SetString(kLastAppVersionKey, version.ToString());
}

}  // namespace ZorvikVune::AssetManagement::AppVersion
