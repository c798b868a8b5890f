/*
 * Runs a state machine on the direction of gravity, checked in each frame, and measures the
 * rotation speed as the phone swings through. A swing passes from NotStarted through LiningUpShot,
 * PrimedToHit and SwingDetected to SwingComplete, and falls back if the phone is raised upright or
 * the swing is broken off. Each change goes through Enter, which raises the events. Nothing is
 * detected until detection is enabled, and a completed swing holds until ResetSwing or
 * SetDetectionEnabled is called.
 */
#include "app/drivemodes/golf/gyro_swing_detection.h"

#include "engine/device/motion.h"
#include "engine/scene/world.h"

namespace DriveModes::Golf {
namespace {

using enum GyroSwingDetection::SwingState;

Engine::Vec3 Gravity() {
    return Engine::Use<Engine::Motion>().Gravity();
}

float RotationSpeed() {
    return glm::length(Engine::Use<Engine::Motion>().RotationRate());
}

// Held upright, the phone has a gravity.y of about -1, and -gravity.y is the cosine of its tilt.
// At 60 degrees that is 0.5, less than cos(30) = 0.87, so it is tilted past 30.
bool IsTiltedPast(float degrees, Engine::Vec3 gravity) {
    return std::cos(degrees * Engine::kDegToRad) > -gravity.y;
}

}  // namespace

REGISTER_COMPONENT(GyroSwingDetection);

void GyroSwingDetection::Describe(Engine::Schema<GyroSwingDetection>& schema) {
    schema.Field("enterUpsideDownAngleDegrees", &GyroSwingDetection::_enterUpsideDownAngleDegrees)
        .Field("exitUpsideDownAngleDegrees", &GyroSwingDetection::_exitUpsideDownAngleDegrees)
        .Field("hittingBallStart", &GyroSwingDetection::_hittingBallStart)
        .Field("hittingBallEnd", &GyroSwingDetection::_hittingBallEnd)
        .Field("hittingBallSamplePoint", &GyroSwingDetection::_hittingBallSamplePoint)
        .Field("minSwingValue", &GyroSwingDetection::MinSwingValue)
        .Field("maxSwingValue", &GyroSwingDetection::MaxSwingValue)
        .Field("onStateUpdated", &GyroSwingDetection::OnStateUpdated)
        .Field("onSwingDetected", &GyroSwingDetection::OnSwingDetected)
        .Field("onLiningUpShot", &GyroSwingDetection::OnLiningUpShot)
        .Field("onNotStarted", &GyroSwingDetection::OnNotStarted)
        .Operation("SetDetectionEnabled", &GyroSwingDetection::SetDetectionEnabled)
        .Operation("ResetSwing", &GyroSwingDetection::ResetSwing)
        .Operation("ForceCompleteSwing", &GyroSwingDetection::ForceCompleteSwing);
}

void GyroSwingDetection::ForceCompleteSwing() {
    if (_state == AvailableToReset) {
        Enter(NotStarted);
    }
}

void GyroSwingDetection::EachFrame() {
    const Engine::Vec3 gravity = Gravity();
    const bool isSwungBack = gravity.z > _hittingBallStart;
    if (_state == SwingComplete || _state == Disabled) {
        return;
    }
    if (_state == NotStarted) {
        // Entering takes more tilt than leaving, by default 30 degrees against 20, so a phone held
        // near one limit does not flicker between states.
        if (IsTiltedPast(_enterUpsideDownAngleDegrees, gravity)) {
            Enter(LiningUpShot);
        }
    } else if (_state == SwingDetected && isSwungBack) {
        // Swung back again before the swing went through: lining up starts over, and the next
        // frame can prime it again.
        Enter(LiningUpShot);
    } else if (!IsTiltedPast(_exitUpsideDownAngleDegrees, gravity)) {
        // Also the way out of AvailableToReset, which no other branch handles.
        Enter(NotStarted);
    } else if (_state == LiningUpShot && isSwungBack) {
        Enter(PrimedToHit);
    } else if (_state == PrimedToHit) {
        WatchBackSwing(gravity.z);
    } else if (_state == SwingDetected && gravity.z < _hittingBallEnd) {
        MeasureSwing();
    }
}

void GyroSwingDetection::WatchBackSwing(float gravityZ) {
    if (gravityZ >= _hittingBallSamplePoint && _lastZSample < _hittingBallSamplePoint) {
        _swingSpeed = RotationSpeed();
    }
    if (gravityZ < _hittingBallStart) {
        Enter(SwingDetected);
    }
    _lastZSample = gravityZ;
}

void GyroSwingDetection::MeasureSwing() {
    _swingSpeed = RotationSpeed();
    if (_swingSpeed < MinSwingValue) {
        Enter(LiningUpShot);
    } else {
        // The state changes before the event, so a listener that resets the swing at once is not
        // overruled. With the default limits, a speed of 6.5 gives (6.5 - 1) / (12 - 1) = 0.5.
        Enter(SwingComplete);
        OnSwingDetected.Invoke(Engine::InverseLerp(MinSwingValue, MaxSwingValue, _swingSpeed));
    }
}

void GyroSwingDetection::Enter(SwingState state) {
    if (state == PrimedToHit) {
        _lastZSample = Gravity().z;
    } else if (state == LiningUpShot) {
        OnLiningUpShot.Invoke();
    } else if (state == NotStarted) {
        OnNotStarted.Invoke();
    }
    // Listeners of the events above still find the former state in State(), and a state they set
    // is overwritten here. OnStateUpdated comes after the change.
    _state = state;
    OnStateUpdated.Invoke(state);
}

}  // namespace DriveModes::Golf
