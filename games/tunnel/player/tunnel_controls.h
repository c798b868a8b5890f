#pragma once

#include <string>
#include <vector>

#include "app/uikit/singleton.h"
#include "engine/device/input.h"
#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

// A way of choosing where round the tube the player rides.
class TunnelControl : public Engine::Component {
public:
    virtual std::string Name() const = 0;
    virtual bool Available() const = 0;

    // In radians; asked once a frame.
    virtual float TargetOrientation() = 0;
};

// A control that turns at a steady speed, one way or the other, while something is held.
class HeldControl : public TunnelControl {
public:
    static void Describe(Engine::Schema<HeldControl>& schema);

    float TargetOrientation() final { return _angle; }
    void SetAngle(float radians) { _angle = WrapAngle(radians); }

private:
    void FirstFrame() final { SetAngle(_startingOrientation); }
    void EachFrame() final { SetAngle(_angle + Direction() * _speed * Engine::Time::Delta()); }

    // -1, 0 or 1.
    virtual float Direction() const = 0;

    float _speed = Engine::kPi;
    float _startingOrientation = 0;
    float _angle = 0;
};

// Steers by touches on the left or right half of the screen.
class TouchControl final : public HeldControl {
public:
    std::string Name() const override { return "Touch"; }
    bool Available() const override { return true; }

private:
    float Direction() const override;
};

// Steers by two keys.
class KeyboardControl final : public HeldControl {
public:
    static void Describe(Engine::Schema<KeyboardControl>& schema);

    std::string Name() const override { return "Keyboard"; }
    bool Available() const override { return false; }

private:
    float Direction() const override;

    Engine::Key _left = Engine::Key::Left;
    Engine::Key _right = Engine::Key::Right;
};

// Holds a scene's controls, of which one steers.
class ControlManager final : public SingletonBehaviour<ControlManager> {
public:
    // The first, unless another has been set; null if there are none.
    TunnelControl* ActiveControl();
    void SetActiveControl(TunnelControl& control);

    void AddControl(TunnelControl& control);
    const std::vector<Engine::Ref<TunnelControl>>& Controls() const { return _controls; }

private:
    void WhenCreated() override;

    std::vector<Engine::Ref<TunnelControl>> _controls;
    Engine::Ref<TunnelControl> _activeControl;
};

// Makes a manager of its controls, unless there is one.
class ControlManagerInitializer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ControlManagerInitializer>& schema);

private:
    void WhenCreated() override;

    std::vector<Engine::Ref<TunnelControl>> _controls;
};

// Names the control that steers.
class SwitchToFirstActiveControl final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwitchToFirstActiveControl>& schema);

private:
    void FirstFrame() override { Engine::Ref(ControlManager::Instance())->SetActiveControl(*_controlOverride); }

    Engine::Ref<TunnelControl> _controlOverride;
};

// Puts its tunnel object at the angle that the active control asks for.
class ControlledObject final : public TunnelBehaviour {
private:
    void EachFrame() override;
};

// Sets up the phone's own gyroscope.
class GyroSetup final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GyroSetup>& schema);

private:
    void FirstFrame() override;

    bool _enableGyro = true;
    float _updateInterval = 0.01f;
};

}  // namespace ZorvikVune::Games::Rivizaru
