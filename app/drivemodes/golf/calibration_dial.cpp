/*
 * Turns a drag around the dial into a rotation of the picture and a heading for the robot. During
 * a drag the picture shows the earlier drags plus this one, while the robot is sent this one
 * alone. Ending the drag folds its angle into the sum and resets the robot's heading, so both
 * start the next drag from the same place.
 */
#include "app/shell/widgets/aim_interfaces.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "robot/connection/interaction/aim_command.h"

namespace DriveModes::Golf {

// A dial that the robot turns with. Each drag starts from the facing at which the one before left it.
class CalibrationDial final : public ZorvikRam::ToyInteraction::AimCommand,
                              public IAimNotifier,
                              public Engine::IDragHandler {
public:
    static void Describe(Engine::Schema<CalibrationDial>& schema) {
        schema.Base<AimCommand>()
            .Field("rotationTransform", &CalibrationDial::_rotationTransform)
            .Field("onCalibrationStateChanged", &CalibrationDial::_onCalibrationStateChanged);
    }

    bool IsCalibrating() const override { return _isCalibrating; }
    CalibrationStateChangedEvent& OnCalibrationStateChanged() override { return _onCalibrationStateChanged; }

private:
    void WhenDragBegan(const Engine::PointerEvent& event) override {
        // Comes first so that the angle left from the previous drag is replaced before listeners
        // hear that aiming has begun.
        WhenDragged(event);
        SetIsCalibrating(true);
    }

    void WhenDragged(const Engine::PointerEvent& event) override {
        // Both points pass through the same transform, so the dial's own rotation does not alter
        // the angle between them.
        _lastInputAngle = Engine::SignedAngle(Engine::ScreenToLocal(*_rotationTransform, event.pressPosition),
                                              Engine::ScreenToLocal(*_rotationTransform, event.position));
        _rotationTransform->SetLocalAngle(DialAngle());
        // The sign flips because headings run clockwise: 30 degrees counter-clockwise is sent as
        // 330.
        SendAimUpdate(ActiveToy(), Engine::Repeat(-_lastInputAngle, 360));
    }

    void WhenDragEnded(const Engine::PointerEvent&) override {
        // Taken once per drag. The input angle is not cleared, so DialAngle counts it twice until
        // the next drag overwrites it.
        _lastCalibrationAngle = DialAngle();
        if (IToyDriveControl* toy = ActiveToy()) {
            toy->DriveControl().ResetHeading();
        }
        SetIsCalibrating(false);
    }

    // Drops whole turns so that the sum cannot grow over many drags: 170 + 30 gives 380, then 20,
    // then -160.
    float DialAngle() const { return std::fmod(_lastCalibrationAngle + _lastInputAngle + 180, 360.0f) - 180; }

    void SetIsCalibrating(bool isCalibrating) {
        _isCalibrating = isCalibrating;
        _onCalibrationStateChanged.Invoke(isCalibrating);
    }

    Engine::Ref<Engine::Object> _rotationTransform;
    CalibrationStateChangedEvent _onCalibrationStateChanged;

    // Degrees counter-clockwise: of all earlier drags, and of this one.
    float _lastCalibrationAngle = 0;
    float _lastInputAngle = 0;
    bool _isCalibrating = false;
};

REGISTER_COMPONENT(CalibrationDial);

}  // namespace DriveModes::Golf
