#pragma once

#include "app/robot/firmware/firmware_validation_request.h"

namespace ZorvikVune::Firmware {

// Finds out, for one robot at a time, whether its firmware is at least as new as the deployed one.
class FirmwareValidator final : public Engine::Tracked {
public:
    // Ends in ValidationCompleted or ValidationFailure; for a corrupt robot, inside this call.
    void ValidateToyFirmware(UpdateInfoPtr info);
    // Raises nothing.
    void CancelValidation();

    Engine::Event<bool /*valid*/> ValidationCompleted;
    // The robot does not answer.
    Engine::Event<> ValidationFailure;
    // Only for valid firmware, just before ValidationCompleted.
    Engine::Event<const std::string&> FirmwareVersionReported;

private:
    static constexpr int kMaxValidationTimeouts = 3;

    void AskNextProcessor();
    void HandleReceived();
    void HandleTimeout();

    UpdateInfoPtr _toyUpdateInfo;
    std::unique_ptr<FirmwareValidationRequest> _currentRequest;
    // One for each processor that has been found valid.
    std::vector<std::string> _versionTexts;
    // Carried from one validation to the next, until it reaches the limit.
    int _validationTimeoutCount = 0;
};

}  // namespace ZorvikVune::Firmware
