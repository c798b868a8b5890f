/*
 * Joystick events roll the robot, while the timing of the presses decides whether an action runs
 * alongside. A press compares its time with that of the press before, a move steers if there is an
 * active toy, and a release stops the robot and switches the action off. The virtual hooks give a
 * subclass its places to step in.
 */
#include "app/drivemodes/stick/action_stick_to_drive_command.h"

namespace DriveModes {

REGISTER_COMPONENT(ActionStickToDriveCommand);

void ActionStickToDriveCommand::Describe(Engine::Schema<ActionStickToDriveCommand>& schema) {
    schema.Base<AbstractJoystickDriveCommand>()
        .Field("doubleTapInterval", &ActionStickToDriveCommand::_doubleTapInterval)
        .Field("onActionStarted", &ActionStickToDriveCommand::_onActionStarted);
}

void ActionStickToDriveCommand::ActionStarted() {
    Engine::Log::Info("   ACTION STARTED!");
    _onActionStarted.Invoke();
}

void ActionStickToDriveCommand::ActionUpdate() {
    if (_actionOn) {
        Engine::Log::Info(">>> Action <<<");
    }
}

void ActionStickToDriveCommand::ActionEnded() {
    Engine::Log::Info("   ACTION ENDED!");
}

void ActionStickToDriveCommand::ActionStickPositionChanged() {
    const std::uint8_t speed = ZorvikRam::ToyInteraction::SpeedByte(Joystick().Magnitude());
    Engine::Log::Info(">>> speed: {}", speed);
    // A speed byte of 0 is sent as a stop that still carries the heading.
    if (speed > 0) {
        Roll(Joystick().HeadingDegrees(), speed);
    } else {
        StopRoll(Joystick().HeadingDegrees());
    }
}

void ActionStickToDriveCommand::Enable() {
    AbstractJoystickDriveCommand::Enable();
    _actionOn = false;
}

void ActionStickToDriveCommand::HandleInputStarted() {
    const double now = Engine::Time::Now();
    Engine::Log::Info(">>> PRESS <<<");
    // The exchange stores this press and gives back the one before. At the default 0.33, presses
    // at 10.0, 10.2 and 10.4 seconds make both the second and the third a double tap.
    _actionOn = now - std::exchange(_lastInputStartTime, now) < _doubleTapInterval;
    if (_actionOn) {
        ActionStarted();
    }
}

void ActionStickToDriveCommand::HandlePositionChanged() {
    if (ActiveToy()) {
        ActionStickPositionChanged();
    }
}

void ActionStickToDriveCommand::HandleInputEnded() {
    StopRoll();
    Engine::Log::Info(">>> RELEASE <<<");
    ActionEnded();
    _actionOn = false;
}

}  // namespace DriveModes
