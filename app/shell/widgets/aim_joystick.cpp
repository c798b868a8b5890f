/*
 * Turns a joystick into an aiming dial. The base class reports the start and end of input; these
 * handlers keep the calibrating flag, tell the listeners, and on release take the current heading
 * as the gyro's reference.
 */
#include "app/shell/widgets/aim_joystick.h"

#include "robot/connection/interaction/value_modifiers.h"

namespace ZorvikVune {
namespace {

const Engine::Vec2 kDown{0, -1};

}  // namespace

REGISTER_COMPONENT(VuneAimJoystickBehavior);

void VuneAimJoystickBehavior::Describe(Engine::Schema<VuneAimJoystickBehavior>& schema) {
    schema.Base<JoystickBehaviour>().Field("onCalibrationStateChanged",
                                           &VuneAimJoystickBehavior::_onCalibrationStateChanged);
}

void VuneAimJoystickBehavior::DoAwake() {
    InputStarted.Subscribe(this, &VuneAimJoystickBehavior::OnInputStarted);
    InputEnded.Subscribe(this, &VuneAimJoystickBehavior::OnInputEnded);
}

void VuneAimJoystickBehavior::Enable() {
    SetPosition(kDown);
}

Engine::Vec2 VuneAimJoystickBehavior::GetClampedLocalPosition(Engine::Vec2 local) const {
    // Only the direction of the touch counts: with a radius of 100, (3, 4) becomes (60, 80). The
    // exact centre has no direction, so the puck goes to the bottom.
    const Engine::Vec2 direction = Engine::Normalized(local);
    return (direction == Engine::Vec2(0) ? kDown : direction) * WheelRadius();
}

void VuneAimJoystickBehavior::OnInputStarted() {
    _isCalibrating = true;
    _onCalibrationStateChanged.Invoke(true);
}

void VuneAimJoystickBehavior::OnInputEnded() {
    // The flag changes before the event, so a listener that asks IsCalibrating gets the same
    // answer as the event's argument. Listeners hear of the end before the gyro is calibrated.
    _isCalibrating = false;
    _onCalibrationStateChanged.Invoke(false);
    ZorvikRam::ToyInteraction::GyroHeadingCalibrator::SetGyroCalibrationToCurrentHeading();
}

}  // namespace ZorvikVune
