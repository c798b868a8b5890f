#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/content/asset_version.h"
#include "engine/core/enum_names.h"
#include "robot/link/toys/toy_types.h"

namespace ZorvikVune::Firmware {

// The kinds of firmware file that a model can need.
enum class FirmwareTargets { Nordic, ST, JexoPlusManifestHeader, JexoPlusManifestCrcTable, JexoPlusImage };
ENUM_NAMES(FirmwareTargets, Nordic, ST, JexoPlusManifestHeader, JexoPlusManifestCrcTable, JexoPlusImage);

}  // namespace ZorvikVune::Firmware

// The firmware files that came with the content, kept in the preferences.
namespace ZorvikVune::AssetManagement::DeployedFirmware {

void RegisterFirmware(Zorvik::Toys::ToyTypes toyType, Firmware::FirmwareTargets target, const AssetVersion& version,
                      const std::string& relativePath);

void Forget(Zorvik::Toys::ToyTypes toyType, Firmware::FirmwareTargets target);

// Forgets the files registered below the bundle's folder, but for the models and targets kept: a later bundle that has
// no file for one leaves no registration pointing at a file it removed.
void ForgetAllBut(const std::string& bundleName,
                  const std::vector<std::pair<Zorvik::Toys::ToyTypes, Firmware::FirmwareTargets>>& kept);

// 0.0.0 and no path if none is registered.
AssetVersion GetVersion(Zorvik::Toys::ToyTypes toyType, Firmware::FirmwareTargets target);
std::optional<std::string> GetAbsolutePath(Zorvik::Toys::ToyTypes toyType, Firmware::FirmwareTargets target);

}  // namespace ZorvikVune::AssetManagement::DeployedFirmware
