#pragma once

#include "robot/connection/interaction/joystick_drive_command.h"

namespace DriveModes {

// A joystick drive with an action, for variants to fill in, that lasts from the second press of a double tap to its
// release.
class ActionStickToDriveCommand : public ZorvikRam::ToyInteraction::AbstractJoystickDriveCommand {
public:
    static void Describe(Engine::Schema<ActionStickToDriveCommand>& schema);

protected:
    virtual void ActionStarted();
    virtual void ActionUpdate();
    virtual void ActionEnded();
    virtual void ActionStickPositionChanged();

private:
    void Enable() override;
    void EachFrame() override { ActionUpdate(); }
    void HandleInputStarted() override;
    void HandlePositionChanged() override;
    void HandleInputEnded() override;

    float _doubleTapInterval = 0.33f;  // Seconds.
    Engine::WiredEvent<> _onActionStarted;
    bool _actionOn = false;
    double _lastInputStartTime = 0;
};

}  // namespace DriveModes
