/*
 * Turns touches or keys into a steering direction and feeds the active control's target
 * orientation to physics bodies. ControlManager keeps the list of controls and the active one,
 * ControlManagerInitializer creates and fills it if there is none yet, and ControlledObject asks
 * it for an angle on each frame.
 */
#include "games/tunnel/player/tunnel_controls.h"

#include <algorithm>

#include "engine/device/motion.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TouchControl);
REGISTER_COMPONENT(KeyboardControl);
REGISTER_COMPONENT(ControlManager);
REGISTER_COMPONENT(ControlManagerInitializer);
REGISTER_COMPONENT(SwitchToFirstActiveControl);
REGISTER_COMPONENT(ControlledObject);
REGISTER_COMPONENT(GyroSetup);

void HeldControl::Describe(Engine::Schema<HeldControl>& schema) {
    schema.Field("speed", &HeldControl::_speed).Field("startingOrientation", &HeldControl::_startingOrientation);
}

float TouchControl::Direction() const {
    // The first touch that isn't over decides and later fingers are ignored: the left half of the
    // screen gives -1, the right half 1.
    for (const Engine::Touch& touch : Engine::Use<Engine::Input>().Touches()) {
        if (!touch.IsOver()) {
            return Engine::Sign(touch.position.x - Engine::kScreenWidth / 2);
        }
    }
    return 0;
}

void KeyboardControl::Describe(Engine::Schema<KeyboardControl>& schema) {
    schema.Base<HeldControl>().Field("left", &KeyboardControl::_left).Field("right", &KeyboardControl::_right);
}

float KeyboardControl::Direction() const {
    const auto& input = Engine::Use<Engine::Input>();
    // Held keys count as 1 and others as 0, so both together cancel out to 0.
    return static_cast<float>(input.IsHeld(_right) - input.IsHeld(_left));
}

TunnelControl* ControlManager::ActiveControl() {
    // Until a control is chosen, the first one added is used; with none added the result is null.
    if (!_activeControl && !_controls.empty()) {
        _activeControl = _controls.front();
    }
    return _activeControl.Get();
}

void ControlManager::SetActiveControl(TunnelControl& control) {
    // AddControl doesn't check for duplicates, so the test is made here.
    if (std::find(_controls.begin(), _controls.end(), &control) == _controls.end()) {
        AddControl(control);
    }
    _activeControl = control;
}

void ControlManager::AddControl(TunnelControl& control) {
    control.Owner().SetParent(&Owner());
    _controls.emplace_back(control);
}

void ControlManager::WhenCreated() {
    SingletonBehaviour::WhenCreated();
    if (Engine::Object* managers = Engine::World::Current().FindByName("Managers")) {
        Owner().SetParent(managers);
    }
}

void ControlManagerInitializer::Describe(Engine::Schema<ControlManagerInitializer>& schema) {
    schema.Field("controls", &ControlManagerInitializer::_controls);
}

void ControlManagerInitializer::WhenCreated() {
    // An existing manager keeps its controls, and this component's own list goes unused.
    if (ControlManager::Instance()) {
        return;
    }
    auto& manager = Engine::CreateObject("ControlManager").Add<ControlManager>();
    // The order of the list matters: its first entry becomes the default in ActiveControl.
    for (const auto& control : _controls) {
        manager.AddControl(*control);
    }
}

void SwitchToFirstActiveControl::Describe(Engine::Schema<SwitchToFirstActiveControl>& schema) {
    schema.Field("controlOverride", &SwitchToFirstActiveControl::_controlOverride);
}

void ControlledObject::EachFrame() {
    // With no control to ask, no new target angle is set on the body.
    if (TunnelControl* control = Engine::Ref(ControlManager::Instance())->ActiveControl()) {
        Body().SetTargetAngle(control->TargetOrientation());
    }
}

void GyroSetup::Describe(Engine::Schema<GyroSetup>& schema) {
    schema.Field("enableGyro", &GyroSetup::_enableGyro).Field("updateInterval", &GyroSetup::_updateInterval);
}

void GyroSetup::FirstFrame() {
    auto& motion = Engine::Use<Engine::Motion>();
    motion.SetGyroscopeEnabled(_enableGyro);
    motion.SetGyroscopeIntervalSeconds(_updateInterval);
}

}  // namespace ZorvikVune::Games::Rivizaru
