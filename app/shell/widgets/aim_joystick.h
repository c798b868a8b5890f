#pragma once

#include "app/shell/widgets/aim_interfaces.h"
#include "robot/connection/touch/joystick_behaviour.h"

namespace ZorvikVune {

// The aiming dial: a joystick whose puck keeps to the rim. Letting go makes the way the phone faces the new forward.
class VuneAimJoystickBehavior final : public ZorvikRam::TouchSupport::JoystickBehaviour,
                                      public DriveModes::Golf::IAimNotifier {
public:
    static void Describe(Engine::Schema<VuneAimJoystickBehavior>& schema);

    bool IsCalibrating() const override { return _isCalibrating; }
    DriveModes::Golf::CalibrationStateChangedEvent& OnCalibrationStateChanged() override {
        return _onCalibrationStateChanged;
    }

    // The puck stays where the finger left it.
    void ResetPosition(bool /*fullReset*/) override {}

private:
    void DoAwake() override;
    void Enable() override;
    void Disable() override { _isCalibrating = false; }
    Engine::Vec2 GetClampedLocalPosition(Engine::Vec2 local) const override;
    void OnInputStarted();
    void OnInputEnded();

    bool _isCalibrating = false;
    DriveModes::Golf::CalibrationStateChangedEvent _onCalibrationStateChanged;
};

}  // namespace ZorvikVune
