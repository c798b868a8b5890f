/*
 * Answers version queries from the engine's device service on each call, giving the numeric
 * version code as decimal text.
 */
#include "robot/connection/helpers/zorvik_platform_utils.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikPlatformUtils {

std::string GetAppVersionString() {
    return Engine::Use<Engine::Device>().AppVersion();
}

std::string GetAppBundleVersion() {
    return std::to_string(Engine::Use<Engine::Device>().VersionCode());
}

}  // namespace ZorvikPlatformUtils
