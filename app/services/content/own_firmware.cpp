/*
 * Puts the firmware that is packed with the app in the place of a registered file that failed, and
 * keeps the digests of failed files in the preferences. FallBack compares the registered file of
 * each target with the app's own by MD5, refuses one that differs and passes on to UseFound, which
 * Use also calls. The copy is written below the deploy root before it is registered, so a
 * registration made here does not name a file whose write failed.
 */
#include "app/services/content/own_firmware.h"

#include "app/services/content/asset_paths.h"
#include "app/services/content/file_writer.h"
#include "app/services/content/manifest_check.h"
#include "app/services/content/md5_check.h"
#include "app/services/content/package.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::OwnFirmware {
namespace {

namespace Log = Engine::Log;
using Firmware::FirmwareTargets;
using Zorvik::Toys::ToyTypes;

// The digests of the refused files, in upper case, each followed by a space.
constexpr std::string_view kRefusedKey = "RefusedFirmware";

// Below the deploy root, beside the bundles' folders, so that no deployment replaces the copies.
constexpr std::string_view kCopiesFolder = "Own/";

// The test keeps a digest from being stored twice. After "ab1" and then "cd2" are refused, the
// preference holds "AB1 CD2 ".
void Refuse(const std::string& md5) {
    if (!IsRefused(md5)) {
        auto& preferences = Engine::Use<Engine::Preferences>();
        preferences.SetString(kRefusedKey, preferences.GetString(kRefusedKey) + Engine::ToUpper(md5) + ' ');
    }
}

// The app's own file for the model and target, if it has one.
std::optional<FirmwareFile> FindOwn(ToyTypes toyType, FirmwareTargets target) {
    // The bundles are searched in the order of this list, and the first match wins. One that
    // cannot be read is passed over.
    for (const char* bundleName : AssetPaths::kBundleNames) {
        const auto bundle = Package::ReadBundle(bundleName);
        if (!bundle) {
            continue;
        }
        // CheckManifest throws for a manifest it refuses. Caught inside the loop, the fault costs
        // only this bundle, and the search goes on with the next.
        try {
            for (const FirmwareFile& firmware : CheckManifest(*bundle, bundleName)) {
                if (firmware.toyType == toyType && firmware.target == target) {
                    return firmware;
                }
            }
        } catch (const std::runtime_error& fault) {
            Log::Error("The app's own bundle {} is refused: {}", bundleName, fault.what());
        }
    }
    return std::nullopt;
}

bool CopyAndRegister(const FirmwareFile& own) {
    const Package::File file = Package::ReadAsset({.File = own.file, .MD5 = own.md5});
    const std::string copy = std::string(kCopiesFolder) + own.file;
    // Without bytes nothing is written, and a failed write ends here too, before the registration
    // below.
    if (!file.bytes || !FileWriter::WriteBytes(*file.bytes, AssetPaths::GetDeployPath(copy))) {
        return false;
    }
    DeployedFirmware::RegisterFirmware(own.toyType, own.target, own.version, copy);
    return true;
}

// Registers the app's own file, as found for the model and target, or offers none.
void UseFound(ToyTypes toyType, FirmwareTargets target, const std::optional<FirmwareFile>& own) {
    if (own && CopyAndRegister(*own)) {
        Log::Info("The {} firmware for toy {} is the app's own, version {}", Engine::EnumName(target),
                  ToString(toyType), own->version.ToString());
    } else {
        // A registration from before would otherwise stay, and the file that was just refused
        // would be offered again.
        DeployedFirmware::Forget(toyType, target);
        Log::Warning("The app has no {} firmware for toy {} to use, so none is offered", Engine::EnumName(target),
                     ToString(toyType));
    }
}

}  // namespace

bool IsRefused(std::string_view md5) {
    // The space is part of what is searched for, so the beginning of a stored digest does not
    // match: "AB " is not found in "AB1 ".
    return Engine::Use<Engine::Preferences>().GetString(kRefusedKey).find(Engine::ToUpper(md5) + ' ') !=
           std::string::npos;
}

void Use(ToyTypes toyType, FirmwareTargets target) {
    UseFound(toyType, target, FindOwn(toyType, target));
}

bool FallBack(ToyTypes toyType) {
    bool fellBack = false;
    for (const FirmwareTargets target : Engine::EnumValues<FirmwareTargets>()) {
        const auto path = DeployedFirmware::GetAbsolutePath(toyType, target);
        // A target without a registered file has nothing to replace, and does not count as a
        // fallback.
        if (!path) {
            continue;
        }
        // Hashed before UseFound runs, whose copy could be written to this very path. Without a
        // digest the file cannot pass for the app's own, so it is replaced, but there is nothing
        // to refuse.
        const auto registered = MD5Check::GenerateMD5HashString(*path);
        const auto own = FindOwn(toyType, target);
        if (registered && own && Engine::EqualsIgnoringCase(*registered, own->md5)) {
            continue;
        }
        Log::Error("The {} firmware at {} failed to update a robot, and is not offered again", Engine::EnumName(target),
                   *path);
        if (registered) {
            Refuse(*registered);
        }
        // The file found above is handed on, so that the bundles are not read a second time. The
        // result is true even if this could only forget the registration.
        UseFound(toyType, target, own);
        fellBack = true;
    }
    return fellBack;
}

}  // namespace ZorvikVune::AssetManagement::OwnFirmware
