#pragma once

#include "robot/connection/interaction/roll_drive_command.h"
#include "robot/connection/touch/joystick_behaviour.h"

namespace ZorvikRam::ToyInteraction {

// A drive mode that is worked with a joystick. It listens while it is enabled, and stops the robot when disabled.
class AbstractJoystickDriveCommand : public AbstractRollDriveCommand {
public:
    static void Describe(Engine::Schema<AbstractJoystickDriveCommand>& schema);

protected:
    void Enable() override;
    void Disable() override;

    virtual void HandleInputStarted() {}

    // In every frame while the finger is down.
    virtual void HandlePositionChanged() = 0;
    virtual void HandleInputEnded() = 0;

    TouchSupport::JoystickBehaviour& Joystick() const { return *_joystick; }

private:
    Engine::Ref<TouchSupport::JoystickBehaviour> _joystick;
};

// Rolls where the puck points, the faster the further out it is.
class JoystickToDriveCommand final : public AbstractJoystickDriveCommand {
    void HandlePositionChanged() override;
    void HandleInputEnded() override { StopRoll(); }
};

}  // namespace ZorvikRam::ToyInteraction
