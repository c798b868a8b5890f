#pragma once

#include <span>

#include "engine/scene/component.h"

namespace DriveModes::Futbol {

// The headings with which a swipe begins and ends: means over its first three and its last four segments. They are not
// wrapped, and lie within 180 degrees of each other. Both are 0 for fewer than two points.
float InitialHeadingOf(std::span<const Engine::Vec2> swipe);
float FinalHeadingOf(std::span<const Engine::Vec2> swipe);

// The curves that make a kick of a swipe.
class FutbolCurveProviderBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FutbolCurveProviderBehaviour>& schema);

    // For a swipe's average speed and the robot's speed factor: seconds, and a fraction of full speed.
    float KickDuration(float swipeSpeed, float driveSpeedSetting) const;
    float InitialKickSpeed(float swipeSpeed, float driveSpeedSetting) const;

    // For a progress through the kick from 0 to 1: a factor on the initial speed, and the blend to the final heading.
    float SpeedFactor(float progress) const { return _speedInterpolationCurve.Evaluate(progress); }
    float HeadingBlend(float progress) const { return _headingInterpolationCurve.Evaluate(progress); }

private:
    Engine::Curve _flickSpeedToKickSpeedInterpolationValueCurve;
    Engine::Curve _flickSpeedToKickDurationInterpolationValueCurve;
    Engine::Curve _headingInterpolationCurve;
    Engine::Curve _speedInterpolationCurve;
    Engine::Curve _driveSpeedSettingToMinSpeedCurve;
    Engine::Curve _driveSpeedSettingToMaxSpeedCurve;
    Engine::Curve _driveSpeedSettingToMinDurationCurve;
    Engine::Curve _driveSpeedSettingToMaxDurationCurve;
};

}  // namespace DriveModes::Futbol
