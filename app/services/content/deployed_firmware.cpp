#include "app/services/content/deployed_firmware.h"

#include <algorithm>

#include "app/services/content/asset_paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::DeployedFirmware {
namespace {

using Firmware::FirmwareTargets;
using Zorvik::Toys::ToyTypes;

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

void ForgetAllBut(const std::string& bundleName, const std::vector<std::pair<ToyTypes, FirmwareTargets>>& kept) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    const Engine::EnumNames& toyTypes = NamesOf(ToyTypes{});
    const Engine::EnumNames& targets = NamesOf(FirmwareTargets{});
    for (const std::string& toyName : toyTypes.Names()) {
        for (const std::string& targetName : targets.Names()) {
            const auto pair = std::pair(static_cast<ToyTypes>(*toyTypes.ValueOf(toyName)),
                                        static_cast<FirmwareTargets>(*targets.ValueOf(targetName)));
            const std::string pathKey = GetRelativePathKey(pair.first, pair.second);
            if (preferences.GetString(pathKey).starts_with(bundleName + '/') &&
                std::ranges::find(kept, pair) == kept.end()) {
                preferences.Delete(pathKey);
                preferences.Delete(GetVersionKey(pair.first, pair.second));
                Engine::Log::Info("Forgot the {} firmware for toy {}, which bundle {} no longer has", targetName,
                                  toyName, bundleName);
            }
        }
    }
}

AssetVersion GetVersion(ToyTypes toyType, FirmwareTargets target) {
    return AssetVersion(Engine::Use<Engine::Preferences>().GetString(GetVersionKey(toyType, target), "0.0"));
}

std::optional<std::string> GetAbsolutePath(ToyTypes toyType, FirmwareTargets target) {
    const std::string path = Engine::Use<Engine::Preferences>().GetString(GetRelativePathKey(toyType, target));
    return path.empty() ? std::nullopt : std::optional(AssetPaths::GetDeployPath(path));
}

}  // namespace ZorvikVune::AssetManagement::DeployedFirmware
