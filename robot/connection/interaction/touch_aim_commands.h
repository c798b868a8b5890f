#pragma once

#include "robot/connection/interaction/aim_command.h"
#include "robot/connection/touch/joystick_behaviour.h"

namespace ZorvikRam::ToyInteraction {

// Aims by the angle that the finger has travelled round the joystick's centre, clockwise.
class JoystickToAimCommand : public AimCommand {
public:
    static void Describe(Engine::Schema<JoystickToAimCommand>& schema);

protected:
    void Enable() override;
    void Disable() override;
    virtual void HandleInputStarted();
    virtual void JoystickPositionChanged();

    TouchSupport::JoystickBehaviour& Joystick() const { return *_joystick; }

private:
    Engine::Ref<TouchSupport::JoystickBehaviour> _joystick;
    float _headingOrigin = 0;
};

// Aims by how far a finger has been dragged across a rectangle: leftwards, or downwards, is clockwise.
class RectTouchToAimCommand : public AimCommand {
public:
    static void Describe(Engine::Schema<RectTouchToAimCommand>& schema);

protected:
    void Enable() override;
    void Disable() override;
    virtual void UpdateAimFromTouch(const TouchSupport::RectTouch& touch);

private:
    void HandleTouchStarted(const TouchSupport::RectTouch& touch);

    Engine::Ref<TouchSupport::RectTouchHandler> _touch;
    float _aimScale = 90;  // Degrees for half the rectangle.
    bool _isSliderHorizontal = true;
    Engine::Vec2 _initialNormalizedLocalPosition{0};
};

}  // namespace ZorvikRam::ToyInteraction
