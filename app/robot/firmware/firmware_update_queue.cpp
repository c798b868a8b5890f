#include "app/robot/firmware/firmware_update_queue.h"

#include "app/services/content/deployed_firmware.h"
#include "app/services/content/own_firmware.h"
#include "engine/core/text.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/updater/firmware_updater_core_bridge.h"
#include "robot/link/bridge/bridge_proxy.h"
#include "robot/link/toys/toy_box.h"

namespace ZorvikVune::Firmware {
namespace {

namespace Log = Engine::Log;
using namespace Zorvik::Toys;
using namespace ZorvikFirmwareUpdater;

// Gives the updater what the robot's model needs, and returns that as the log tells it.
std::string SetUp(FirmwareUpdater& updater, const IToy& toy) {
    const auto path = [&](FirmwareTargets target) {
        return AssetManagement::DeployedFirmware::GetAbsolutePath(toy.ToyType(), target).value_or("");
    };
    switch (toy.ToyType()) {
        case ToyTypes::DwixPlus:
            updater.Type = UpdaterType::V1Robot;
            updater.StUpdatePath = path(FirmwareTargets::ST);
            return fmt::format("ST image {}", updater.StUpdatePath);
        case ToyTypes::Zorvik:
            updater.Type = UpdaterType::Classic;
            updater.StUpdatePath = path(FirmwareTargets::ST);
            updater.MacAddress = Engine::ReplaceAll(Engine::ToUpper(toy.Identifier()), "-", ":");
            return fmt::format("ST image {} and mac address {}", updater.StUpdatePath, updater.MacAddress);
        case ToyTypes::ZorvikVune:
            updater.Type = UpdaterType::Vune;
            updater.NordicUpdatePath = path(FirmwareTargets::Nordic);
            return fmt::format("Nordic image {}", updater.NordicUpdatePath);
        case ToyTypes::ZorvikJexo:
            updater.Type = UpdaterType::Jexo;
            updater.NordicUpdatePath = path(FirmwareTargets::Nordic);
            updater.StUpdatePath = path(FirmwareTargets::ST);
            return fmt::format("Nordic image {} & ST image {}", updater.NordicUpdatePath, updater.StUpdatePath);
        case ToyTypes::ZorvikJexoPlus:
            updater.Type = UpdaterType::JexoPlus;
            updater.JexoPlusManifestHeaderPath = path(FirmwareTargets::JexoPlusManifestHeader);
            updater.JexoPlusManifestCrcTablePath = path(FirmwareTargets::JexoPlusManifestCrcTable);
            updater.JexoPlusImagePath = path(FirmwareTargets::JexoPlusImage);
            return fmt::format("Manifest Header: {} & Manifest CRC Table: {} &Image: {}",
                               updater.JexoPlusManifestHeaderPath, updater.JexoPlusManifestCrcTablePath,
                               updater.JexoPlusImagePath);
        default:
            Log::Error("ToyType {} not supported by Firmware Updater", ToString(toy.ToyType()));
            return "no image";
    }
}

}  // namespace

void FirmwareUpdateQueue::StageToyForUpdate(UpdateInfoPtr info) {
    if (IsBusy()) {
        Log::Error("Can only update one toy at a time");
        return;
    }
    _toyUpdateInfo = std::move(info);
    // A robot that is already gone, as after another's update, will not be reported put away.
    if (_toyUpdateInfo->Toy->NativeToy() == 0) {
        StartFirmwareUpdate();
        return;
    }
    ToyBox::Instance().ToyPutAway.Subscribe(this, &FirmwareUpdateQueue::HandleToyPutAway);
    ToyBox::Instance().PutAwayToy(*_toyUpdateInfo->Toy);
}

void FirmwareUpdateQueue::CancelToyUpdate() {
    if (_firmwareUpdater && _firmwareUpdater->IsRunning()) {
        Log::Info("[FirmwareUpdateQueue] Cancelling firmware update");
        _firmwareUpdater->CancelFirmwareUpdate();
    } else {
        Log::Warning("[FirmwareUpdateQueue] Attempting to abort firmware update but no update is in progress");
    }
}

void FirmwareUpdateQueue::Unstage() {
    if (_toyUpdateInfo && !_firmwareUpdater) {
        Log::Info("[FirmwareUpdateQueue] Unstaging {} before its update began", _toyUpdateInfo->ToyName);
        ToyBox::Instance().ToyPutAway.UnsubscribeAll(this);
        _toyUpdateInfo.reset();
    }
}

void FirmwareUpdateQueue::HandleToyPutAway(const Events::ToyPutAwayEventArgs& args) {
    if (args.Toy->Name() != _toyUpdateInfo->ToyName) {
        Log::Error("[FirmwareUpdateQueue] Toy put away {} does not match firmware update toy {}", args.Toy->Name(),
                   _toyUpdateInfo->ToyName);
        return;
    }
    ToyBox::Instance().ToyPutAway.UnsubscribeAll(this);
    StartFirmwareUpdate();
}

void FirmwareUpdateQueue::StartFirmwareUpdate() {
    const ToyPtr toy = _toyUpdateInfo->Toy;
    _firmwareUpdater = std::make_unique<FirmwareUpdater>(toy->Name(), toy->DiscoveryString());
    const std::string images = SetUp(*_firmwareUpdater, *toy);
    _firmwareUpdater->Progress.Subscribe(this, &FirmwareUpdateQueue::HandleProgress);
    _firmwareUpdater->Succeeded.Subscribe(this, &FirmwareUpdateQueue::HandleSucceeded);
    _firmwareUpdater->Failed.Subscribe(this, &FirmwareUpdateQueue::HandleFailed);
    _firmwareUpdater->Cancelled.Subscribe(this, &FirmwareUpdateQueue::HandleCancelled);
    _firmwareUpdater->CleanedUp.Subscribe(this, &FirmwareUpdateQueue::HandleCleanedUp);
    FirmwareUpdateStarted.Raise({toy});
    Log::Info("UpdateFirmwareBehaviour.StartFirmwareUpdate - Starting firmware update on {} with {}", toy->Name(),
              images);
    _firmwareUpdater->Start();
}

void FirmwareUpdateQueue::HandleProgress(const ProgressEventArgs& args) {
    ProgressReported.Raise({_toyUpdateInfo, args.Progress});
}

void FirmwareUpdateQueue::HandleSucceeded() {
    _toyUpdateInfo->UpdateNeeded = false;
    FirmwareUpdateSucceeded.Raise({_toyUpdateInfo});
}

void FirmwareUpdateQueue::HandleFailed(const FailedEventArgs& args) {
    Log::Info("Firmware failed reason {}", args.Reason);
    // The image may be at fault, so the next try is with the app's own.
    AssetManagement::OwnFirmware::FallBack(_toyUpdateInfo->Toy->ToyType());
    FirmwareUpdateFailed.Raise({_toyUpdateInfo, args.Reason});
}

void FirmwareUpdateQueue::HandleCancelled() {
    Log::Info("Firmware cancelled");
    FirmwareUpdateFailed.Raise({_toyUpdateInfo, 0});
}

void FirmwareUpdateQueue::HandleCleanedUp() {
    ZorvikRam::Connection::AppToyBoxSingleton::Instance()->Reset();
    FirmwareUpdaterCoreBridge::FinalFirmwareUpdaterCore();
    Zorvik::Bridge::BridgeProxy::InitializeCoreBridge();
    _firmwareUpdater.reset();
    _toyUpdateInfo.reset();
    FirmwareUpdateCleanedUp.Raise();
}

}  // namespace ZorvikVune::Firmware
