/*
 * Adjusts floats, such as headings, on their way to a robot. One modifier multiplies by a scale
 * kept in preferences under a key for each robot type; the other subtracts how far the phone has
 * turned since calibration. The calibration lives in a system shared by the gyro modifiers, so
 * calibrating through one affects the others too.
 */
#include "robot/connection/interaction/value_modifiers.h"

#include "engine/device/device.h"
#include "engine/device/motion.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikRam::ToyInteraction {
namespace {

using Engine::Motion;
using Engine::Preferences;
using Engine::Use;

struct GyroCalibration final : Engine::System {
    float heading = 0;
};

// Without a gyroscope the heading is a constant 0.
float PhoneHeading() {
    return Use<Motion>().HasGyroscope() ? Engine::ToEuler(Use<Motion>().Attitude()).z : 0;
}

}  // namespace

REGISTER_COMPONENT(FloatScaleModifier);
REGISTER_COMPONENT(GyroHeadingModifier);

void FloatScaleModifier::Describe(Engine::Schema<FloatScaleModifier>& schema) {
    schema.Field("prefsKeySuffix", &FloatScaleModifier::_prefsKeySuffix)
        .Field("onScaleInitialized", &FloatScaleModifier::_onScaleInitialized)
        .Operation("SetScale", &FloatScaleModifier::SetScale)
        .Operation("RefreshScaleFromPrefs", &FloatScaleModifier::RefreshScaleFromPrefs);
}

void FloatScaleModifier::ActiveToyChanged(Zorvik::Toys::IToy*, Zorvik::Toys::IToy* current) {
    if (current) {
        // The key must be set before the refresh, which reads the scale under it; listeners then
        // get the loaded value.
        _prefsKey = ToString(current->ToyType()) + "_" + _prefsKeySuffix;
        RefreshScaleFromPrefs();
        _onScaleInitialized.Invoke(_currentScale);
    }
}

void FloatScaleModifier::SetScale(float scale) {
    // Until a robot has supplied a key, a new scale is neither stored nor applied.
    if (!_prefsKey.empty()) {
        Use<Preferences>().SetFloat(_prefsKey, scale);
        _currentScale = scale;
    }
}

void FloatScaleModifier::RefreshScaleFromPrefs() {
    _currentScale = _prefsKey.empty() ? kDefaultScale : Use<Preferences>().GetFloat(_prefsKey, kDefaultScale);
}

float GyroHeadingCalibrator::CalibratedHeading() {
    return Use<GyroCalibration>().heading;
}

void GyroHeadingCalibrator::SetGyroCalibrationToCurrentHeading() {
    if (Use<Motion>().HasGyroscope()) {
        Use<GyroCalibration>().heading = PhoneHeading();
    }
}

void GyroHeadingModifier::Describe(Engine::Schema<GyroHeadingModifier>& schema) {
    schema.Field("calibrateOnEnable", &GyroHeadingModifier::_calibrateOnEnable)
        .Operation("LockHeading", &GyroHeadingModifier::LockHeading)
        .Operation("UnlockHeading", &GyroHeadingModifier::UnlockHeading)
        .Operation("InitializeFromPrefs", &GyroHeadingModifier::InitializeFromPrefs);
}

bool GyroHeadingModifier::IsAutoHeadingAdjustStored() {
    const bool isAndroid = Use<Engine::Device>().GetPlatform() == Engine::Platform::Android;
    return Use<Preferences>().GetInt(kAutoHeadingAdjustKey, isAndroid ? 0 : 1) != 0;
}

float GyroHeadingModifier::ModifyValue(float heading) {
    // With a calibration of 10 and the phone at 40, the turn is 30: a heading of 90 becomes 60,
    // and one of 10 becomes -20, so the result may still need wrapping.
    return _autoHeadingAdjustEnabled ? heading - CurrentHeading() : heading;
}

void GyroHeadingModifier::InitializeFromPrefs() {
    // Without a gyroscope the adjustment stays off, whatever is stored.
    _autoHeadingAdjustEnabled = Use<Motion>().HasGyroscope() && IsAutoHeadingAdjustStored();
}

float GyroHeadingModifier::GyroHeading() const {
    return _lockedGyroHeading ? *_lockedGyroHeading : PhoneHeading();
}

void GyroHeadingModifier::WhenEnabled() {
    if (Use<Motion>().HasGyroscope()) {
        Use<Motion>().SetGyroscopeEnabled(true);
        InitializeFromPrefs();
    }
    // Comes after the gyroscope is switched on, since calibrating reads its attitude.
    if (_calibrateOnEnable) {
        GyroHeadingCalibrator::SetGyroCalibrationToCurrentHeading();
    }
}

}  // namespace ZorvikRam::ToyInteraction
