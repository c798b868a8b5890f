#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy.h"

namespace ZorvikRam::ToyInteraction {

// One step that a value goes through on its way into a command.
template <class T>
class AbstractCommandValueModifier : public Engine::Component {
public:
    virtual T ModifyValue(T value) = 0;

    // Told only of a change from one robot straight to another.
    virtual void ActiveToyChanged(Zorvik::Toys::IToy* /*former*/, Zorvik::Toys::IToy* /*current*/) {}
};

using AbstractFloatModifier = AbstractCommandValueModifier<float>;

// Multiplies by a scale that is stored for each model. Until it is told of a robot the scale is 1.
class FloatScaleModifier final : public AbstractFloatModifier {
public:
    static void Describe(Engine::Schema<FloatScaleModifier>& schema);

    float ModifyValue(float value) override { return _currentScale * value; }
    void ActiveToyChanged(Zorvik::Toys::IToy* former, Zorvik::Toys::IToy* current) override;

    float GetScale() const { return _currentScale; }
    void SetScale(float scale);
    void RefreshScaleFromPrefs();

private:
    static constexpr float kDefaultScale = 1;

    std::string _prefsKeySuffix = "FloatScale";
    Engine::WiredEvent<float> _onScaleInitialized;
    float _currentScale = kDefaultScale;
    std::string _prefsKey;
};

// The way that the phone faced when the robot was last aimed, in degrees.
namespace GyroHeadingCalibrator {

float CalibratedHeading();
void SetGyroCalibrationToCurrentHeading();

}  // namespace GyroHeadingCalibrator

// If the user has asked for it, takes the phone's own turn off a heading, so that the robot keeps its direction.
class GyroHeadingModifier final : public AbstractFloatModifier {
public:
    static constexpr char kAutoHeadingAdjustKey[] = "AutoHeadingAdjust";

    static void Describe(Engine::Schema<GyroHeadingModifier>& schema);

    // The stored choice; until there is one, off on Android and on elsewhere.
    static bool IsAutoHeadingAdjustStored();

    float ModifyValue(float heading) override;
    void InitializeFromPrefs();

    float GyroHeading() const;
    float CurrentHeading() const { return GyroHeading() - GyroHeadingCalibrator::CalibratedHeading(); }

    // While locked, turning the phone changes nothing.
    bool IsGyroHeadingLocked() const { return _lockedGyroHeading.has_value(); }
    void LockHeading() { _lockedGyroHeading = GyroHeading(); }
    void UnlockHeading() { _lockedGyroHeading.reset(); }
    void SetIsGyroHeadingLocked(bool locked) { locked ? LockHeading() : UnlockHeading(); }

private:
    void WhenEnabled() override;

    bool _calibrateOnEnable = true;
    std::optional<float> _lockedGyroHeading;
    bool _autoHeadingAdjustEnabled = false;
};

}  // namespace ZorvikRam::ToyInteraction
