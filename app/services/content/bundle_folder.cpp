/*
 * Swaps a bundle's deployed folder for newly prepared content in steps that can be undone. A flag
 * in the preferences marks a swap in progress, and the old folder waits aside until the new state
 * is stored. Recover reads both to decide whether to put the old folder back. The caller runs
 * ClearTemp, fills the temporary folder, and then calls ReplaceWithTemp.
 */
#include "app/services/content/bundle_folder.h"

#include "app/services/content/asset_paths.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement {
namespace {

// Each says why it failed, so that a failed deployment names its cause.
bool Remove(const std::string& path) {
    std::error_code error;
    if (!Engine::Use<Engine::Files>().Remove(path, error)) {
        Engine::Log::Error("Cannot remove {}: {}", path, error.message());
        return false;
    }
    return true;
}

bool Move(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!Engine::Use<Engine::Files>().Move(from, to, error)) {
        Engine::Log::Error("Cannot move {} to {}: {}", from, to, error.message());
        return false;
    }
    return true;
}

bool Store(Engine::Preferences& preferences) {
    if (!preferences.Save()) {
        Engine::Log::Error("Cannot store the preferences");
        return false;
    }
    return true;
}

}  // namespace

// For "Core" the folders are Data/Core, Data/Temp/Core and Data/Temp/Core.old. The last is a
// sibling of the temporary folder, so ClearTemp leaves it alone.
BundleFolder::BundleFolder(const std::string& bundleName)
    : _deployed(AssetPaths::GetDeployPath(bundleName)),
      _temp(AssetPaths::GetTempPath(bundleName)),
      _aside(_temp + ".old"),
      _replacingKey("Replacing_" + bundleName) {}

bool BundleFolder::Exists() const {
    return Engine::Use<Engine::Files>().Exists(_deployed);
}

bool BundleFolder::Recover() {
    auto& preferences = Engine::Use<Engine::Preferences>();
    if (!preferences.Has(_replacingKey)) {
        return true;
    }
    // With the flag set, a folder aside is the old content, and what is deployed may be the new.
    // With none aside there is nothing to move back, and only the flag goes.
    if (Engine::Use<Engine::Files>().Exists(_aside) && !(Remove(_deployed) && Move(_aside, _deployed))) {
        return false;
    }
    preferences.Delete(_replacingKey);
    return true;
}

bool BundleFolder::ClearTemp() {
    // The folders are the deployment's own, so a file, a FIFO or anything else in their place, which would fail every
    // deployment, goes.
    auto& files = Engine::Use<Engine::Files>();
    // The deploy root comes first because Temp lies in it. A missing folder passes.
    for (const std::string& folder : {AssetPaths::RootDeployPath(), AssetPaths::RootTempPath()}) {
        if (files.Exists(folder) && !files.IsFolder(folder)) {
            Engine::Log::Warning("{} is not a folder, and is removed to make way for one", folder);
            if (!Remove(folder)) {
                return false;
            }
        }
    }
    std::error_code error;
    if (files.Remove(_temp, error)) {
        return true;
    }
    Engine::Log::Error("Cannot empty {}: {}", _temp, error.message());
    return false;
}

bool BundleFolder::ReplaceWithTemp(const std::function<void()>& record) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    // Recovery must come before the removal, as the folder aside may hold the only copy of the old
    // content.
    if (!Recover() || !Remove(_aside)) {
        return false;
    }
    preferences.SetFlag(_replacingKey, true);
    // The flag is stored before the first move, so that a kill between the moves is noticed at the
    // next Recover. The first step to fail stops the rest.
    if (!Store(preferences) || (Exists() && !Move(_deployed, _aside)) || !Move(_temp, _deployed)) {
        Recover();
        return false;
    }
    record();
    preferences.Delete(_replacingKey);
    // The old copy goes only once the new state is stored; until then a start that still finds the
    // flag needs it.
    if (Store(preferences)) {
        Remove(_aside);
    }
    return true;
}

}  // namespace ZorvikVune::AssetManagement
