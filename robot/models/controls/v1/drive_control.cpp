/*
 * Turns drive requests into first-generation commands. Aiming, driving and stopping share the one
 * roll command and differ in its mode: Calibrate and Stop go out with speed 0, and Go carries the
 * speed. That command is looked up on construction, and the others at each call.
 */
#include "robot/models/controls/v1/drive_control.h"

#include "robot/models/controls/roll.h"

namespace Zorvik::Controls::v1 {
namespace {

namespace Robot = Commands::Zorvik;

Robot::RawMotorModes ToCommandMode(RawMotorModes mode) {
    // The cast keeps the number, so the two enums must agree on the values from Off to Brake. A
    // mode outside that range becomes Ignore.
    const bool isShared = mode >= RawMotorModes::Off && mode <= RawMotorModes::Brake;
    return isShared ? static_cast<Robot::RawMotorModes>(mode) : Robot::RawMotorModes::Ignore;
}

}  // namespace

DriveControl::DriveControl(Toys::IToy& toy) : AimingDriveControl(toy), _roll(toy.As<Robot::IRollCommand>()) {}

void DriveControl::ShowAimLight(bool isLit) {
    if (auto* command = _toy.As<Robot::ISetBackLedBrightnessCommand>()) {
        command->SetBackLedBrightness(isLit ? 255 : 0);
    }
}

void DriveControl::ResetHeading() {
    if (auto* command = _toy.As<Robot::ISetHeadingCommand>()) {
        command->SetHeading(0);
    }
}

void DriveControl::SetHeading(std::int16_t heading) {
    if (_roll) {
        _roll->Roll(0, heading, Robot::RollModes::Calibrate, Robot::ReverseFlags::Off);
    }
}

void DriveControl::RollStart(std::int16_t heading, std::int16_t speed) {
    if (_roll) {
        // The command takes reverse as a flag of its own, so the speed and heading sent are the
        // ones Roll worked out together with isReverse, not the arguments.
        const Roll roll(heading, speed);
        _roll->Roll(roll.speed, roll.heading, Robot::RollModes::Go,
                    roll.isReverse ? Robot::ReverseFlags::On : Robot::ReverseFlags::Off);
    }
}

void DriveControl::RollStop(std::int16_t heading) {
    if (_roll) {
        _roll->Roll(0, heading, Robot::RollModes::Stop, Robot::ReverseFlags::Off);
    }
}

void DriveControl::SetRawMotors(RawMotorModes leftMode, std::uint8_t leftSpeed, RawMotorModes rightMode,
                                std::uint8_t rightSpeed) {
    if (auto* command = _toy.As<Robot::ISetRawMotorsCommand>()) {
        command->SetRawMotors(ToCommandMode(leftMode), leftSpeed, ToCommandMode(rightMode), rightSpeed);
    }
}

void DriveControl::SetStabilization(bool isEnabled) {
    if (auto* command = _toy.As<Robot::ISetStabilizationCommand>()) {
        command->SetStabilization(isEnabled);
    }
}

}  // namespace Zorvik::Controls::v1
