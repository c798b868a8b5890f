/*
 * Turns joystick events into roll commands for the active robot. The abstract class ties its
 * subscriptions to being enabled, and the concrete class rolls on position events and stops when
 * the input ends.
 */
#include "robot/connection/interaction/joystick_drive_command.h"

namespace ZorvikRam::ToyInteraction {

REGISTER_COMPONENT(JoystickToDriveCommand);

void AbstractJoystickDriveCommand::Describe(Engine::Schema<AbstractJoystickDriveCommand>& schema) {
    schema.Base<AbstractRollDriveCommand>().Field("joystick", &AbstractJoystickDriveCommand::_joystick);
}

void AbstractJoystickDriveCommand::Enable() {
    _joystick->InputStarted.Subscribe(this, &AbstractJoystickDriveCommand::HandleInputStarted);
    _joystick->PositionChanged.Subscribe(this, &AbstractJoystickDriveCommand::HandlePositionChanged);
    _joystick->InputEnded.Subscribe(this, &AbstractJoystickDriveCommand::HandleInputEnded);
}

void AbstractJoystickDriveCommand::Disable() {
    if (_joystick) {
        _joystick->InputStarted.UnsubscribeAll(this);
        _joystick->PositionChanged.UnsubscribeAll(this);
        _joystick->InputEnded.UnsubscribeAll(this);
    }
    // Comes after the unsubscribing, so that no later position event can set the robot rolling
    // again.
    StopRoll();
}

void JoystickToDriveCommand::HandlePositionChanged() {
    // A magnitude of 0.003 gives 0.765, which truncates to 0, so the robot stops at the last
    // heading sent instead of turning to the puck's.
    if (const std::uint8_t speed = SpeedByte(Joystick().Magnitude()); speed > 0) {
        Roll(Joystick().HeadingDegrees(), speed);
    } else {
        StopRoll();
    }
}

}  // namespace ZorvikRam::ToyInteraction
