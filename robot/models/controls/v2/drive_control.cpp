/*
 * Turns drive requests into second-generation commands. Aiming, driving and stopping all end in
 * RollStart, which sends a speed, a heading and flags in one command; aiming and stopping are
 * simply a roll at speed 0. The boost switch sends nothing itself and takes effect with the next
 * roll. The aiming light goes through LedControl, whose map has one light bit per key.
 */
#include "robot/models/controls/v2/drive_control.h"

#include "robot/models/controls/roll.h"
#include "robot/models/controls/v2/led_control.h"
#include "robot/models/toy_leds.h"

namespace Zorvik::Controls::v2 {
namespace {

using namespace Toys;
namespace Drive = Commands::Drive;

// Aiming takes over a model's lowest channels, and lights one of them.
struct AimLight {
    ToyTypes type;
    int channels;
    int lit;
};

constexpr AimLight kAimLights[] = {
    {ToyTypes::ZorvikVune, 1, ZorvikVuneToyLed::Aiming},
    {ToyTypes::ZorvikJexo, 6, ZorvikJexoToyLed::BackBlue},
    {ToyTypes::ZorvikJexoPlus, 18, ZorvikJexoPlusToyLed::RearCenterBlue},
};

// Any mode but Forward and Reverse, Brake among them, becomes Off.
Drive::RawMotorModes ToCommandMode(RawMotorModes mode) {
    switch (mode) {
        case RawMotorModes::Forward:
            return Drive::RawMotorModes::Forward;
        case RawMotorModes::Reverse:
            return Drive::RawMotorModes::Reverse;
        default:
            return Drive::RawMotorModes::Off;
    }
}

}  // namespace

DriveControl::DriveControl(IToy& toy) : AimingDriveControl(toy), _drive(toy.As<Drive::IDriveWithHeadingCommand>()) {}

void DriveControl::ShowAimLight(bool isLit) {
    std::map<int, std::uint8_t> values;
    for (const AimLight& light : kAimLights) {
        if (light.type == _toy.ToyType()) {
            for (int channel = 0; channel < light.channels; ++channel) {
                // Each channel is keyed by its bit, so the 6 channels of ZorvikJexo become the
                // keys 1 to 32, all dark at first. The lit one is set after the loop, or it would
                // be overwritten with 0.
                values[1 << channel] = 0;
            }
            values[light.lit] = isLit ? 255 : 0;
        }
    }
    // For a model that is not in the table the map is still empty, and SetLeds then sends nothing.
    LedControl(_toy).SetLeds(values);
}

void DriveControl::ResetHeading() {
    if (auto* command = _toy.As<Drive::IResetYawCommand>()) {
        command->ResetYaw();
    }
}

void DriveControl::SetHeading(std::int16_t heading) {
    RollStart(heading, 0);
}

void DriveControl::RollStart(std::int16_t heading, std::int16_t speed) {
    if (_drive) {
        const Roll roll(heading, speed);
        const int flags =
            (roll.isReverse ? Drive::DriveFlags::DriveReverse : 0) | (_isBoosting ? Drive::DriveFlags::Boost : 0);
        // Brings headings from -360 up into 0 to 359: -90 becomes 270, and 360 becomes 0. Without
        // the added 360, the remainder of a negative heading would stay negative.
        _drive->DriveWithHeading(roll.speed, (roll.heading + 360) % 360, flags);
    }
}

void DriveControl::RollStop(std::int16_t heading) {
    RollStart(heading, 0);
}

void DriveControl::SetRawMotors(RawMotorModes leftMode, std::uint8_t leftSpeed, RawMotorModes rightMode,
                                std::uint8_t rightSpeed) {
    if (auto* command = _toy.As<Drive::ISetRawMotorsCommand>()) {
        command->SetRawMotors(ToCommandMode(leftMode), leftSpeed, ToCommandMode(rightMode), rightSpeed);
    }
}

void DriveControl::SetStabilization(bool isEnabled) {
    using enum Drive::StabilizationIndexes;
    if (auto* command = _toy.As<Drive::ISetStabilizationCommand>()) {
        command->SetStabilization(isEnabled ? FullControlSystem : NoControlSystem);
    } else if (auto* stop = _toy.As<Drive::IStopWithDefaultDecelerationAndStabilizationCommand>()) {
        stop->StopWithDefaultDecelerationAndStabilization(isEnabled);
    }
}

}  // namespace Zorvik::Controls::v2
