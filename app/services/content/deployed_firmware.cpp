/*
 * Keeps two preferences for each pair of model and target: the firmware's version and its path
 * relative to the content folder. Registering writes both and forgetting deletes both, so the two
 * getters describe the same file. The cleanup after a deployment keeps no list of entries; it
 * tries every pair and tells by the path which bundle an entry came from.
 */
#include "app/services/content/deployed_firmware.h"

#include <algorithm>

#include "app/services/content/asset_paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::DeployedFirmware {
namespace {

using Firmware::FirmwareTargets;
using Zorvik::Toys::ToyTypes;

// This key holds the target's name, the path key its number. For ST and a toy type numbered 5 they
// are FWV_ST_5 and FWP_5_1. Renaming a target loses stored versions, and reordering the targets
// mixes up stored paths.
std::string GetVersionKey(ToyTypes toyType, FirmwareTargets target) {
    return fmt::format("FWV_{}_{}", Engine::EnumName(target), static_cast<int>(toyType));
}

std::string GetRelativePathKey(ToyTypes toyType, FirmwareTargets target) {
    return fmt::format("FWP_{}_{}", static_cast<int>(toyType), static_cast<int>(target));
}

}  // namespace

void RegisterFirmware(ToyTypes toyType, FirmwareTargets target, const AssetVersion& version,
                      const std::string& relativePath) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.SetString(GetVersionKey(toyType, target), version.ToString());
    preferences.SetString(GetRelativePathKey(toyType, target), relativePath);
}

void Forget(ToyTypes toyType, FirmwareTargets target) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.Delete(GetRelativePathKey(toyType, target));
    preferences.Delete(GetVersionKey(toyType, target));
}

void ForgetAllBut(const std::string& bundleName, const std::vector<std::pair<ToyTypes, FirmwareTargets>>& kept) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    for (const ToyTypes toyType : Engine::EnumValues<ToyTypes>()) {
        for (const FirmwareTargets target : Engine::EnumValues<FirmwareTargets>()) {
            const std::string pathKey = GetRelativePathKey(toyType, target);
            // The slash keeps a bundle named "toy" from claiming the files of "toys". A pair
            // without a path fails this test and is passed over.
            if (preferences.GetString(pathKey).starts_with(bundleName + '/') &&
                std::ranges::find(kept, std::pair(toyType, target)) == kept.end()) {
                Forget(toyType, target);
                Engine::Log::Info("Forgot the {} firmware for toy {}, which bundle {} no longer has",
                                  Engine::EnumName(target), Engine::EnumName(toyType), bundleName);
            }
        }
    }
}

AssetVersion GetVersion(ToyTypes toyType, FirmwareTargets target) {
    return AssetVersion(Engine::Use<Engine::Preferences>().GetString(GetVersionKey(toyType, target), "0.0"));
}

// The deploy folder is put in front at each call, so a stored path does not depend on where that
// folder lies.
std::optional<std::string> GetAbsolutePath(ToyTypes toyType, FirmwareTargets target) {
    const std::string path = Engine::Use<Engine::Preferences>().GetString(GetRelativePathKey(toyType, target));
    return path.empty() ? std::nullopt : std::optional(AssetPaths::GetDeployPath(path));
}

}  // namespace ZorvikVune::AssetManagement::DeployedFirmware
