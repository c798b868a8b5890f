/*
 * Feeds AimCommand from touch input in two ways. Each records a reference when the touch begins,
 * calls StartAiming, and on movement passes UpdateAim the difference from that reference, so
 * aiming starts from no turn wherever the finger lands. The end of the touch is wired straight to
 * StopAiming.
 */
#include "robot/connection/interaction/touch_aim_commands.h"

namespace ZorvikRam::ToyInteraction {

using TouchSupport::RectTouch;

REGISTER_COMPONENT(JoystickToAimCommand);
REGISTER_COMPONENT(RectTouchToAimCommand);

void JoystickToAimCommand::Describe(Engine::Schema<JoystickToAimCommand>& schema) {
    schema.Base<AimCommand>().Field("joystick", &JoystickToAimCommand::_joystick);
}

void JoystickToAimCommand::Enable() {
    _joystick->InputStarted.Subscribe(this, &JoystickToAimCommand::HandleInputStarted);
    _joystick->PositionChanged.Subscribe(this, &JoystickToAimCommand::JoystickPositionChanged);
    _joystick->InputEnded.Subscribe(this, &AimCommand::StopAiming);
}

void JoystickToAimCommand::Disable() {
    // Stands outside the null check, so that the session ends even if the joystick no longer
    // exists.
    AimCommand::Disable();
    if (_joystick) {
        _joystick->InputStarted.UnsubscribeAll(this);
        _joystick->PositionChanged.UnsubscribeAll(this);
        _joystick->InputEnded.UnsubscribeAll(this);
    }
}

void JoystickToAimCommand::HandleInputStarted() {
    _headingOrigin = _joystick->HeadingDegrees();
    StartAiming();
}

void JoystickToAimCommand::JoystickPositionChanged() {
    // With an origin of 90, a finger at 120 gives 30, and one at 60 gives -30, which UpdateAim
    // wraps to 330.
    UpdateAim(_joystick->HeadingDegrees() - _headingOrigin);
}

void RectTouchToAimCommand::Describe(Engine::Schema<RectTouchToAimCommand>& schema) {
    schema.Base<AimCommand>()
        .Field("touch", &RectTouchToAimCommand::_touch)
        .Field("aimScale", &RectTouchToAimCommand::_aimScale)
        .Field("isSliderHorizontal", &RectTouchToAimCommand::_isSliderHorizontal);
}

void RectTouchToAimCommand::Enable() {
    _touch->TouchStarted.Subscribe(this, &RectTouchToAimCommand::HandleTouchStarted);
    _touch->TouchMoved.Subscribe(this, &RectTouchToAimCommand::UpdateAimFromTouch);
    _touch->TouchEnded.Subscribe(this, &AimCommand::StopAiming);
}

void RectTouchToAimCommand::Disable() {
    AimCommand::Disable();
    if (_touch) {
        _touch->TouchStarted.UnsubscribeAll(this);
        _touch->TouchMoved.UnsubscribeAll(this);
        _touch->TouchEnded.UnsubscribeAll(this);
    }
}

void RectTouchToAimCommand::HandleTouchStarted(const RectTouch& touch) {
    // A touch that starts during a session leaves the origin alone; otherwise the heading would
    // jump.
    if (!IsAiming()) {
        _initialNormalizedLocalPosition = touch.NormalizedLocalPosition();
        StartAiming();
    }
}

void RectTouchToAimCommand::UpdateAimFromTouch(const RectTouch& touch) {
    // Start minus current, so from 0.5 to 0 at a scale of 90 is 45 degrees, and from 0.5 to 1 is
    // -45, wrapped to 315.
    const Engine::Vec2 travelled = _initialNormalizedLocalPosition - touch.NormalizedLocalPosition();
    UpdateAim(_aimScale * (_isSliderHorizontal ? travelled.x : travelled.y));
}

}  // namespace ZorvikRam::ToyInteraction
