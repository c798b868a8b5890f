#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "robot/link/toys/toy.h"

// What the parts of the firmware flow hand to one another.
namespace ZorvikVune::Firmware {

enum class FirmwareUpdateFlow {
    NotStarted,
    ValidatingFirmware,
    UpdatingFirmware,
    Reconnecting,
    Finished,
    ConnectionFailed
};
ENUM_NAMES(FirmwareUpdateFlow, NotStarted, ValidatingFirmware, UpdatingFirmware, Reconnecting, Finished,
           ConnectionFailed);

// One robot of a flow.
struct ToyFirmwareUpdateInfo {
    explicit ToyFirmwareUpdateInfo(Zorvik::Toys::ToyPtr toy) : Toy(std::move(toy)), ToyName(Toy ? Toy->Name() : "") {}

    // As it was when the flow started: after an update the robot is a new object of the same name.
    Zorvik::Toys::ToyPtr Toy;
    std::string ToyName;

    // Empty until it is known.
    std::optional<bool> UpdateNeeded;
};

using UpdateInfoPtr = std::shared_ptr<ToyFirmwareUpdateInfo>;

struct FirmwareUpdateStartedEventArgs {
    Zorvik::Toys::ToyPtr Toy;
};

struct FirmwareUpdateProgressEventArgs {
    UpdateInfoPtr UpdateInfo;
    float Percent = 0;  // 0 to 1.
};

struct FirmwareUpdateSucceededEventArgs {
    UpdateInfoPtr UpdateInfo;
};

struct FirmwareUpdateFailedEventArgs {
    UpdateInfoPtr UpdateInfo;
    int FailReason = 0;
};

struct ToyReconnectedEventArgs {
    Zorvik::Toys::ToyPtr Toy;
};

}  // namespace ZorvikVune::Firmware
