#include "app/robot/firmware/firmware_validator.h"

namespace ZorvikVune::Firmware {

namespace Log = Engine::Log;

void FirmwareValidator::ValidateToyFirmware(UpdateInfoPtr info) {
    if (_toyUpdateInfo) {
        Log::Error("Requesting multiple firmware validation for toy {}", info->ToyName);
        return;
    }
    if (ProcessorsOf(info->Toy->ToyType()).empty()) {
        Log::Error("FirmwareValidator Aborting - ToyType {} not supported", ToString(info->Toy->ToyType()));
        return;
    }
    _toyUpdateInfo = std::move(info);
    _versionTexts.clear();
    AskNextProcessor();
}

void FirmwareValidator::CancelValidation() {
    _currentRequest.reset();
    _toyUpdateInfo.reset();
}

void FirmwareValidator::AskNextProcessor() {
    const Processor& processor = ProcessorsOf(_toyUpdateInfo->Toy->ToyType())[_versionTexts.size()];
    _currentRequest = std::make_unique<FirmwareValidationRequest>(_toyUpdateInfo, processor);
    _currentRequest->ValidationReceived.Subscribe(this, &FirmwareValidator::HandleReceived);
    _currentRequest->ValidationTimeout.Subscribe(this, &FirmwareValidator::HandleTimeout);
    _currentRequest->Start();
}

void FirmwareValidator::HandleReceived() {
    if (!_currentRequest->IsFirmwareValid()) {
        CancelValidation();
        ValidationCompleted.Raise(false);
        return;
    }
    _versionTexts.push_back(_currentRequest->FirmwareVersionString());
    if (_versionTexts.size() < ProcessorsOf(_toyUpdateInfo->Toy->ToyType()).size()) {
        AskNextProcessor();
        return;
    }
    CancelValidation();
    FirmwareVersionReported.Raise(fmt::format("{}", fmt::join(_versionTexts, ", ")));
    ValidationCompleted.Raise(true);
}

void FirmwareValidator::HandleTimeout() {
    Log::Warning("Version validation timed out");
    const UpdateInfoPtr info = _toyUpdateInfo;
    CancelValidation();
    if (++_validationTimeoutCount < kMaxValidationTimeouts) {
        ValidateToyFirmware(info);
        return;
    }
    Log::Error("Validation timeout count exceeded");
    _validationTimeoutCount = 0;
    ValidationFailure.Raise();
}

}  // namespace ZorvikVune::Firmware
