#include "app/services/content/bundle_folder.h"

#include "app/services/content/asset_paths.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement {

BundleFolder::BundleFolder(const std::string& bundleName)
    : _deployed(AssetPaths::GetDeployPath(bundleName)),
      _temp(AssetPaths::GetTempPath(bundleName)),
      _aside(_temp + ".old"),
      _replacingKey("Replacing_" + bundleName) {}

bool BundleFolder::Exists() const {
    return Engine::Use<Engine::Files>().Exists(_deployed);
}

bool BundleFolder::Recover() {
    auto& files = Engine::Use<Engine::Files>();
    auto& preferences = Engine::Use<Engine::Preferences>();
    if (!preferences.Has(_replacingKey)) {
        return true;
    }
    if (files.Exists(_aside) && !(files.Remove(_deployed) && files.Move(_aside, _deployed))) {
        return false;
    }
    preferences.Delete(_replacingKey);
    return true;
}

bool BundleFolder::ClearTemp() {
    return Engine::Use<Engine::Files>().Remove(_temp);
}

bool BundleFolder::ReplaceWithTemp(const std::function<void()>& record) {
    auto& files = Engine::Use<Engine::Files>();
    auto& preferences = Engine::Use<Engine::Preferences>();
    if (!Recover() || !files.Remove(_aside)) {
        return false;
    }
    preferences.SetFlag(_replacingKey, true);
    if (!preferences.Save() || (Exists() && !files.Move(_deployed, _aside)) || !files.Move(_temp, _deployed)) {
        Recover();
        return false;
    }
    record();
    preferences.Delete(_replacingKey);
    if (preferences.Save()) {
        files.Remove(_aside);
    }
    return true;
}

}  // namespace ZorvikVune::AssetManagement
