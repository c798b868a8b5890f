/*
 * The shot being aimed and the shot being played out have separate fields, and the release copies
 * one to the other. Pulling turns the robot and notes the wanted speed; the frame step then rolls
 * it with falling speed until the threshold. A press during a coast only sets a flag, and the next
 * frame ends the coast without the event for an organic finish.
 */
#include "app/drivemodes/stick/slingshot_drive_command.h"

#include "app/drivemodes/stick/coasting.h"

namespace DriveModes {
namespace {

constexpr float kSmallestTurnDegrees = 0.01f;

}  // namespace

REGISTER_COMPONENT(SlingshotDriveCommand);

void SlingshotDriveCommand::Describe(Engine::Schema<SlingshotDriveCommand>& schema) {
    schema.Base<AbstractJoystickDriveCommand>()
        .Field("onLaunched", &SlingshotDriveCommand::_onLaunched)
        .Field("onFinishedMovingOrganically", &SlingshotDriveCommand::_onFinishedMovingOrganically)
        .Field("onInputEndedWithoutMoving", &SlingshotDriveCommand::_onInputEndedWithoutMoving)
        .Field("stopThresholdSpeed", &SlingshotDriveCommand::StopThresholdSpeed)
        .Field("dragCoefficient", &SlingshotDriveCommand::DragCoefficient)
        .Field("toySpecificSpeedModifiers", &SlingshotDriveCommand::ToySpecificSpeedModifiers);
}

void SlingshotDriveCommand::HandlePositionChanged() {
    IToyDriveControl* toy = ActiveToy();
    // A new pull counts only once the running coast has ended, and a centred puck has no direction
    // to aim in.
    if (!toy || _simulating || Joystick().Magnitude() == 0) {
        return;
    }
    const float aim = Engine::HeadingOf(-Joystick().InputPosition());
    // The new aim is stored even when the turn is too small to send, so the launch uses the latest
    // one.
    if (std::abs(std::exchange(_anticipateHeading, aim) - aim) > kSmallestTurnDegrees) {
        toy->DriveControl().RollStop(static_cast<std::int16_t>(aim));
    }
    _wantSpeed = Joystick().Magnitude();
    _inputDidMove = true;
}

void SlingshotDriveCommand::HandleInputEnded() {
    // Reading the flag also clears it, so a later press without a move can't launch the old shot
    // again.
    const bool didMove = std::exchange(_inputDidMove, false);
    if (!didMove) {
        _onInputEndedWithoutMoving.Invoke();
    }
    if (!_simulating) {
        const auto toy = ActiveRobot();
        _heading = _anticipateHeading;
        // A pull of 0.8 with a factor of 0.5 launches at 0.4; without an active robot the factor
        // is 1.
        _speed = _wantSpeed * (toy ? ZorvikVune::ValueFor(ToySpecificSpeedModifiers, toy->ToyType(), 1) : 1);
        _simulating = didMove;
        if (didMove) {
            _onLaunched.Invoke();
        }
    }
}

void SlingshotDriveCommand::EachFrame() {
    if (std::exchange(_abortSimulation, false)) {
        EndCoast();
    }
    // Losing the toy pauses the coast: the speed is kept and goes on falling once a toy is active
    // again.
    if (!_simulating || !ActiveToy()) {
        return;
    }
    if (_speed >= StopThresholdSpeed) {
        Roll(_heading, CoastOneFrame(_speed, DragCoefficient));
    } else {
        EndCoast();
        _onFinishedMovingOrganically.Invoke();
    }
}

void SlingshotDriveCommand::EndCoast() {
    StopRoll(_heading);
    _speed = 0;
    _simulating = false;
}

}  // namespace DriveModes
