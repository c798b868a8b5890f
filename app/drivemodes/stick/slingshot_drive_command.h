#pragma once

#include "app/shell/utilities/toy_type_float_pair.h"
#include "robot/connection/interaction/joystick_drive_command.h"

namespace DriveModes {

// While the puck is pulled the robot turns to face the other way; let go, it is launched and coasts to a stop.
class SlingshotDriveCommand final : public ZorvikRam::ToyInteraction::AbstractJoystickDriveCommand {
public:
    static void Describe(Engine::Schema<SlingshotDriveCommand>& schema);

    // A fraction of full speed, and the fraction of its speed that the robot loses in a second.
    float StopThresholdSpeed = 0.05f;
    float DragCoefficient = 0.8f;

    // Factors on the launch speed.
    std::vector<ZorvikVune::ToyTypeFloatPair> ToySpecificSpeedModifiers;

private:
    void HandleInputStarted() override { _abortSimulation |= _simulating; }
    void HandlePositionChanged() override;
    void HandleInputEnded() override;
    void EachFrame() override;
    void EndCoast();

    Engine::WiredEvent<> _onLaunched;
    Engine::WiredEvent<> _onFinishedMovingOrganically;
    Engine::WiredEvent<> _onInputEndedWithoutMoving;

    // The shot being prepared, and the one being played out.
    float _anticipateHeading = 0;
    float _wantSpeed = 0;
    float _heading = 0;
    float _speed = 0;

    bool _inputDidMove = false;
    bool _simulating = false;
    bool _abortSimulation = false;
};

}  // namespace DriveModes
