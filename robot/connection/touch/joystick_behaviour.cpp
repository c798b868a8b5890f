/*
 * Turns a primary touch into a puck offset and a speed and heading read from it. Touch events lead
 * through UpdateTouchPosition, which clamps the finger to the wheel, moves the puck and stores the
 * offset in radii; only then are the joystick's own events raised. Magnitude and HeadingDegrees
 * read the puck's place, whereas InputPosition returns the stored offset, so code that moves one
 * must keep the other in step. WhenCreated fixes the radius and the rest positions on which all of
 * this depends.
 */
#include "robot/connection/touch/joystick_behaviour.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace ZorvikRam::TouchSupport {

using Engine::Vec2;

REGISTER_COMPONENT(JoystickBehaviour);

void JoystickBehaviour::Describe(Engine::Schema<JoystickBehaviour>& schema) {
    schema.Field("maxSizeInches", &JoystickBehaviour::_maxSizeInches)
        .Field("inputExponent", &JoystickBehaviour::_inputExponent)
        .Field("touch", &JoystickBehaviour::_touch)
        .Field("useDynamicSizing", &JoystickBehaviour::_useDynamicSizing)
        .Field("puckObject", &JoystickBehaviour::_puckObject)
        .Field("wheelRadius", &JoystickBehaviour::_wheelRadius)
        .Field("deadzone", &JoystickBehaviour::_deadzone)
        .Field("recenterOnTouchStart", &JoystickBehaviour::_recenterOnTouchStart)
        .Field("isPaused", &JoystickBehaviour::_isPaused)
        .Field("onInputStarted", &JoystickBehaviour::_onInputStarted)
        .Field("onInputEnded", &JoystickBehaviour::_onInputEnded)
        .Operation("SetIsPaused", &JoystickBehaviour::SetIsPaused)
        .Operation("ResetPosition", &JoystickBehaviour::ResetPosition);
}

// With a radius of 100, a dead zone of 10 and an exponent of 2, a puck at 55 gives a reach of 45 /
// 90 = 0.5 and a result of 0.25. The dead zone is in the same units as the radius and must be
// smaller than it.
float JoystickBehaviour::Magnitude() const {
    const float distance = glm::length(Puck().LocalPosition());
    if (distance <= _deadzone) {
        return 0;
    }
    // A puck on the rim may be a rounding error short of it, which would cost full speed its last step.
    const float reach = (distance - _deadzone) / (_wheelRadius - _deadzone);
    return Engine::Approximately(reach, 1) ? 1 : std::pow(reach, _inputExponent);
}

float JoystickBehaviour::HeadingDegrees() const {
    return Engine::HeadingOf(Puck().LocalPosition2D());
}

// Pausing in mid-touch raises JoystickPaused but no InputEnded, as the touch handlers do nothing
// while paused. Listeners to JoystickPaused still see the old InputPosition, and resuming resets
// the puck as well.
void JoystickBehaviour::SetIsPaused(bool paused) {
    _isPaused = paused;
    if (paused) {
        JoystickPaused.Raise();
    }
    ResetPosition(false);
}

void JoystickBehaviour::SetPosition(Vec2 direction) {
    // Only the direction counts: (3, 4) becomes (0.6, 0.8), which puts the puck at (60, 80) on a
    // wheel of radius 100.
    _inputPosition = Engine::Normalized(direction);
    Puck().SetLocalPosition2D(_inputPosition * _wheelRadius + _initialPuckLocalPosition);
}

void JoystickBehaviour::ResetPosition(bool fullReset) {
    _inputPosition = Vec2(0);
    // A call can come before WhenCreated has provided a puck.
    if (_puckObject) {
        Puck().SetLocalPosition2D(_initialPuckLocalPosition);
    }
    if (auto* rect = Owner().Get<Engine::Rect>(); rect && fullReset) {
        rect->SetAnchoredPosition(_initialJoystickAnchoredPosition);
    }
}

void JoystickBehaviour::UpdateTouchPosition(const RectTouch& touch) {
    // Clamping precedes the division below, so the stored offset is at most 1 long. With a radius
    // of 100, a finger at (300, 400) gives a puck at (60, 80) and an offset of (0.6, 0.8).
    const Vec2 clamped = GetClampedLocalPosition(Vec2(Owner().WorldToLocal(touch.WorldPosition())));
    Puck().SetLocalPosition2D(clamped + _initialPuckLocalPosition);
    _inputPosition = clamped / _wheelRadius;
}

Vec2 JoystickBehaviour::GetClampedLocalPosition(Vec2 local) const {
    return Engine::ClampLength(local, _wheelRadius);
}

void JoystickBehaviour::WhenCreated() {
    // Without dynamic sizing the wired radius is overwritten by half the rectangle's width. With
    // it, the wired value serves as an upper bound.
    _wheelRadius = _useDynamicSizing ? ComputeWheelRadiusForDevice() : Engine::LocalBoxOf(Owner()).Size().x / 2;
    if (!_puckObject) {
        _puckObject = Owner().AddChild("Auto Puck");
    }
    // Taken before any touch can move the puck, since each reset returns to it.
    _initialPuckLocalPosition = Puck().LocalPosition2D();
    if (const auto* rect = Owner().Get<Engine::Rect>()) {
        _initialJoystickAnchoredPosition = rect->AnchoredPosition();
    }
    // Last, so that a derived class finds the radius, the puck and the rest positions ready.
    DoAwake();
}

void JoystickBehaviour::WhenEnabled() {
    _touch->PrimaryTouchStarted.Subscribe(this, &JoystickBehaviour::HandleTouchStarted);
    _touch->PrimaryTouchEnded.Subscribe(this, &JoystickBehaviour::HandleTouchEnded);
    _touch->PrimaryTouchUpdated.Subscribe(this, &JoystickBehaviour::HandlePositionChanged);
    Enable();
}

void JoystickBehaviour::WhenDisabled() {
    // Disabling in mid-touch recentres everything without raising InputEnded.
    ResetPosition(true);
    if (_touch) {
        _touch->PrimaryTouchStarted.Unsubscribe(this, &JoystickBehaviour::HandleTouchStarted);
        _touch->PrimaryTouchEnded.Unsubscribe(this, &JoystickBehaviour::HandleTouchEnded);
        _touch->PrimaryTouchUpdated.Unsubscribe(this, &JoystickBehaviour::HandlePositionChanged);
    }
    Disable();
}

float JoystickBehaviour::ComputeWheelRadiusForDevice() const {
    const float dpi = Engine::Use<Engine::Device>().Profile().dpi;
    const float halfScreen = std::min(Engine::kScreenSize.x, Engine::kScreenSize.y) / 2;
    // With a shorter side of 1080 and 400 dpi, half the screen is 540 / 400 = 1.35 inches, over a
    // limit of 1, so the radius is 400. A dpi of 0 would divide by zero and goes to the fallback.
    if (dpi != 0 && halfScreen / dpi > _maxSizeInches) {
        return dpi * _maxSizeInches;
    }
    return std::min(_wheelRadius, halfScreen);
}

void JoystickBehaviour::HandleTouchStarted(const RectTouch& touch) {
    if (IsPausedOrInactive()) {
        return;
    }
    if (_recenterOnTouchStart) {
        // Must precede the update, which measures the finger from the joystick's place. After
        // recentring the touch is at the centre, so InputStarted carries a zero offset.
        Owner().SetPosition(touch.WorldPosition());
    }
    UpdateTouchPosition(touch);
    InputStarted.Raise({_inputPosition});
    _onInputStarted.Invoke();
}

void JoystickBehaviour::HandlePositionChanged(const RectTouch& touch) {
    if (!IsPausedOrInactive()) {
        UpdateTouchPosition(touch);
        PositionChanged.Raise({_inputPosition});
    }
}

void JoystickBehaviour::HandleTouchEnded() {
    if (!IsPausedOrInactive()) {
        // Reset first, so InputEnded carries a zero offset. A recentred joystick stays where the
        // touch put it.
        ResetPosition(false);
        InputEnded.Raise({_inputPosition});
        _onInputEnded.Invoke();
    }
}

}  // namespace ZorvikRam::TouchSupport
