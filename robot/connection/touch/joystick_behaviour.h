#pragma once

#include "engine/scene/component.h"
#include "robot/connection/touch/rect_touch_handler.h"

namespace ZorvikRam::TouchSupport {

struct JoystickPositionEventArgs {
    Engine::Vec2 JoystickPosition;
};

// A puck that follows a primary touch inside the circle of the object's rectangle. The puck rests at the origin.
class JoystickBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<JoystickBehaviour>& schema);

    // 0 to 1, past the dead zone and through the input curve.
    float Magnitude() const;
    float SqrMagnitude() const { return Magnitude() * Magnitude(); }

    // Clockwise from up, 0 up to 360.
    float HeadingDegrees() const;

    // The puck's offset in radii, with neither dead zone nor curve.
    Engine::Vec2 InputPosition() const { return _inputPosition; }
    void SetInputPosition(Engine::Vec2 position) { _inputPosition = position; }
    float WheelRadius() const { return _wheelRadius; }

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused);
    bool IsPausedOrInactive() const { return _isPaused || !Owner().IsActive(); }

    // Puts the puck on the rim, without an event.
    void SetPosition(Engine::Vec2 direction);

    // A full reset also takes the joystick back from where a touch recentred it.
    virtual void ResetPosition(bool fullReset);

    // PositionChanged comes in every frame while the finger is down.
    Engine::Event<const JoystickPositionEventArgs&> InputStarted;
    Engine::Event<const JoystickPositionEventArgs&> PositionChanged;
    Engine::Event<const JoystickPositionEventArgs&> InputEnded;
    Engine::Event<> JoystickPaused;

protected:
    virtual void DoAwake() {}
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void UpdateTouchPosition(const RectTouch& touch);
    virtual Engine::Vec2 GetClampedLocalPosition(Engine::Vec2 local) const;

    RectTouchHandler& Touch() const { return *_touch; }
    Engine::Object& Puck() const { return *_puckObject; }

private:
    void WhenCreated() final;
    void WhenEnabled() final;
    void WhenDisabled() final;

    float ComputeWheelRadiusForDevice() const;
    void HandleTouchStarted(const RectTouch& touch);
    void HandlePositionChanged(const RectTouch& touch);
    void HandleTouchEnded();

    float _maxSizeInches = 1;
    float _inputExponent = 1;
    Engine::Ref<RectTouchHandler> _touch;
    bool _useDynamicSizing = false;
    Engine::Ref<Engine::Object> _puckObject;
    float _wheelRadius = 0;
    float _deadzone = 0.01f;
    bool _recenterOnTouchStart = false;
    bool _isPaused = false;
    Engine::WiredEvent<> _onInputStarted;
    Engine::WiredEvent<> _onInputEnded;

    Engine::Vec2 _inputPosition{0};
    Engine::Vec2 _initialPuckLocalPosition{0};
    Engine::Vec2 _initialJoystickAnchoredPosition{0};
};

}  // namespace ZorvikRam::TouchSupport
