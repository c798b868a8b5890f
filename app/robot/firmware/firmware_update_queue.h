#pragma once

#include "app/robot/firmware/firmware_records.h"
#include "engine/scene/system.h"
#include "robot/connection/updater/firmware_updater.h"
#include "robot/link/toys/toy_events.h"

namespace ZorvikVune::Firmware {

// Updates one robot at a time: puts it away, runs the updater, and starts the robot link again. It belongs to the world
// and not to a screen, so that leaving the screen never leaves the link stopped.
class FirmwareUpdateQueue final : public Engine::System {
public:
    void StageToyForUpdate(UpdateInfoPtr info);
    void CancelToyUpdate();
    // Forgets a staged robot whose update has not begun, as the robot is still being put away: its flow has ended, and
    // an update that nobody watches must not begin, least of all for a robot let go of for its empty battery.
    void Unstage();

    // From the staging until FirmwareUpdateCleanedUp; the link may be stopped meanwhile.
    bool IsBusy() const { return _toyUpdateInfo != nullptr; }

    Engine::Event<const FirmwareUpdateStartedEventArgs&> FirmwareUpdateStarted;
    Engine::Event<const FirmwareUpdateProgressEventArgs&> ProgressReported;
    Engine::Event<const FirmwareUpdateSucceededEventArgs&> FirmwareUpdateSucceeded;
    // Also for one that was cancelled.
    Engine::Event<const FirmwareUpdateFailedEventArgs&> FirmwareUpdateFailed;
    // After either outcome.
    Engine::Event<> FirmwareUpdateCleanedUp;

private:
    void HandleToyPutAway(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args);
    void StartFirmwareUpdate();
    void HandleProgress(const ZorvikFirmwareUpdater::ProgressEventArgs& args);
    void HandleSucceeded();
    void HandleFailed(const ZorvikFirmwareUpdater::FailedEventArgs& args);
    void HandleCancelled();
    void HandleCleanedUp();

    UpdateInfoPtr _toyUpdateInfo;
    std::unique_ptr<ZorvikFirmwareUpdater::FirmwareUpdater> _firmwareUpdater;
};

}  // namespace ZorvikVune::Firmware
