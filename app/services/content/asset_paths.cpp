/*
 * Builds content paths from two roots, the package's VuneData folder and the profile's Data
 * folder, and turns paths into URLs. No function here touches the disk.
 */
#include "app/services/content/asset_paths.h"

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::AssetPaths {

using Path = std::filesystem::path;

std::string RootPrebundlePath() {
    return Engine::Use<Engine::Device>().PackageFolder() / "VuneData";
}

std::string RootDeployPath() {
    return Engine::Use<Engine::Device>().ProfileFolder() / "Data";
}

std::string RootTempPath() {
    // Temp lies inside the deploy root, so whatever replaces that root takes the temporary content
    // with it.
    return GetDeployPath("Temp");
}

std::string GetPrebundlePath(std::string_view relativePath) {
    return Path(RootPrebundlePath()) / relativePath;
}

std::string GetDeployPath(std::string_view relativePath) {
    return Path(RootDeployPath()) / relativePath;
}

std::string GetTempPath(std::string_view relativePath) {
    return Path(RootTempPath()) / relativePath;
}

std::string GetPrebundledBundlePath(std::string_view bundleName) {
    return GetPrebundlePath(bundleName) + ".dat";
}

std::string PathToUrl(const std::string& path) {
    const std::string lower = Engine::ToLower(path);
    return lower.starts_with("file://") || lower.starts_with("jar:file://") ? path : "File://" + path;
}

}  // namespace ZorvikVune::AssetManagement::AssetPaths
