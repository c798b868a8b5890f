#pragma once

#include "robot/connection/interaction/roll_drive_command.h"

namespace DriveModes {

// Rolls the way the phone is tilted, the faster the more it is tilted. It starts with its input blocked.
class TiltDriveCommand final : public ZorvikRam::ToyInteraction::AbstractRollDriveCommand {
public:
    static void Describe(Engine::Schema<TiltDriveCommand>& schema);

    bool BlockInput() const { return _blockInput; }
    void SetBlockInput(bool block);
    void StartTilt() { SetBlockInput(false); }
    void StopTilt() { SetBlockInput(true); }
    void ToggleTilt();

    // 0 when the phone is tipped over its top edge, 90 over its right.
    float Heading() const { return _heading; }

    // The tilts, in g, at which the robot starts to roll and is at full speed, and the shape of the curve between.
    float DeadZoneEscapeMagnitude = 0;
    float MaxAccelerationMagnitude = 0;
    float AccelerationExponentModifier = 0;

    Engine::Event<float> HeadingUpdated;
    Engine::Event<float> RawAccelerationMagnitudeUpdated;

private:
    void Enable() override { RawAccelerationMagnitudeUpdated.Raise(0); }
    void Disable() override { StopRoll(); }
    void EachFrame() override;
    Engine::Vec2 ReadTilt();
    void StopIfRolling();

    float _editorAccelerationRate = 0;
    Engine::WiredEvent<> _inputEnabled;
    Engine::WiredEvent<> _inputDisabled;

    float _heading = 0;
    bool _blockInput = true;
    bool _isRolling = false;
    Engine::Vec2 _editorAcceleration{0};
};

}  // namespace DriveModes
