#pragma once

#include "app/robot/firmware/firmware_validator.h"
#include "app/robot/firmware/reconnect_updated_toys.h"

namespace ZorvikVune::Firmware {

// Sees to it that the robots just connected run current firmware: checks each, updates those that need it, and has them
// reconnected.
class FirmwareFlowController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FirmwareFlowController>& schema);

    // Does nothing while a flow is running.
    void StartFirmwareValidationFlow();
    void ClearUpdateState() { SetUpdateState(FirmwareUpdateFlow::NotStarted); }
    // Only the classic model's update can be cancelled.
    void CancelUpdate();

    FirmwareUpdateFlow UpdateState() const { return _updateState; }

    Engine::Event<const FirmwareUpdateStartedEventArgs&> FirmwareUpdateStarted;
    Engine::Event<const FirmwareUpdateProgressEventArgs&> FirmwareUpdateProgress;
    Engine::Event<const FirmwareUpdateSucceededEventArgs&> FirmwareUpdateSucceeded;
    // After ConnectionFailed.
    Engine::Event<const FirmwareUpdateFailedEventArgs&> FirmwareUpdateFailed;
    Engine::Event<> RobotPassedFirmwareValidation;
    Engine::Event<const std::string&> FirmwareVersionReported;
    Engine::Event<> ConnectionFailed;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsRunning() const;
    void SetUpdateState(FirmwareUpdateFlow state);
    Engine::Routine CheckToys();
    void ApplyNextUpdate();
    void ListenToQueue();
    void ReportVersion(const Zorvik::Toys::IToy& toy, const std::string& text);

    void HandleValidationCompleted(bool valid);
    void HandleValidationFailure();
    void HandleUpdateSucceeded(const FirmwareUpdateSucceededEventArgs& args);
    void HandleUpdateFailed(const FirmwareUpdateFailedEventArgs& args);
    void HandleToyPutAway(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args);

    Engine::Ref<ReconnectUpdatedToys> _reconnectToys;
    Engine::WiredEvent<> _onConnectionFailed;

    FirmwareValidator _firmwareValidator;
    std::vector<UpdateInfoPtr> _toyUpdateList;
    Zorvik::Toys::ToyPtr _toyBeingValidated;
    FirmwareUpdateFlow _updateState = FirmwareUpdateFlow::NotStarted;
    Engine::RoutineHandle _checking;

    // Own the subscriptions of the component while it is enabled, and those to the queue while a flow runs.
    std::optional<Engine::Tracked> _whileEnabled;
    std::optional<Engine::Tracked> _whileRunning;
};

}  // namespace ZorvikVune::Firmware
