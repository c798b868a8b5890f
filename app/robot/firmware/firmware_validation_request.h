#pragma once

#include <span>
#include <string_view>

#include "app/robot/firmware/firmware_records.h"
#include "app/services/content/deployed_firmware.h"
#include "engine/core/event.h"
#include "robot/connection/helpers/countdown_action.h"

namespace ZorvikVune::Firmware {

// A processor of a model, whose firmware has a version of its own.
struct Processor {
    Zorvik::Toys::ToyTypes model;
    FirmwareTargets deployedTarget;
    std::string_view title;

    // Only where a model has two.
    std::uint8_t targetId = 0;
    std::string_view targetName;
    std::string_view versionPrefix;
};

// The primary one first; none for an unknown model.
std::span<const Processor> ProcessorsOf(Zorvik::Toys::ToyTypes model);

// The versions that a robot of the model has after an update, as a validation would report them.
std::string DeployedVersionText(Zorvik::Toys::ToyTypes model);

// One question to one processor: which version it runs. Destroying it withdraws the question, and either event may do
// so.
class FirmwareValidationRequest final : public Engine::Tracked {
public:
    FirmwareValidationRequest(UpdateInfoPtr info, const Processor& processor);

    // A corrupt robot is not asked: its result comes inside this call.
    void Start();

    bool IsFirmwareValid() const { return _toyUpdateInfo->UpdateNeeded == false; }
    const std::string& FirmwareVersionString() const { return _firmwareVersionString; }

    Engine::Event<> ValidationReceived;
    Engine::Event<> ValidationTimeout;

private:
    static constexpr float kTimeoutSeconds = 5;

    bool AskFirstGeneration(Zorvik::Toys::IToy& toy);
    bool AskSecondGeneration(Zorvik::Toys::IToy& toy);
    void HandleVersion(const AssetManagement::AssetVersion& version);
    void Conclude(bool valid);

    UpdateInfoPtr _toyUpdateInfo;
    const Processor& _processor;
    ZorvikRam::Helpers::CountdownAction _validationTimeout;
    std::string _firmwareVersionString;
};

}  // namespace ZorvikVune::Firmware
