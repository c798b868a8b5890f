/*
 * Reduces a swipe to the headings at its two ends, and maps its speed and the robot's speed factor
 * to the length and speed of a kick. The speed factor picks a minimum and a maximum, and the
 * swipe's speed picks the place between them.
 */
#include "app/drivemodes/kick/kick_path.h"

namespace DriveModes::Futbol {
namespace {

using Curves = FutbolCurveProviderBehaviour;
using Swipe = std::span<const Engine::Vec2>;

constexpr size_t kInitialSegments = 3;
constexpr size_t kFinalSegments = 4;

// -90 for left, and on through up and right to 270.
float HeadingOfSegment(Swipe swipe, size_t segment) {
    const Engine::Vec2 step = swipe[segment + 1] - swipe[segment];
    // Turns an anticlockwise angle from the right into a clockwise one from up: (0, 1) gives 0,
    // (1, 0) gives 90 and (0, -1) gives 180.
    return 90 - std::atan2(step.y, step.x) * Engine::kRadToDeg;
}

// Shifts by one turn at most, which is enough while the two are no more than 540 apart: reference
// 170 and heading -80 give 280.
float WithinHalfATurnOf(float reference, float heading) {
    const float difference = heading - reference;
    return difference > 180 ? heading - 360 : difference < -180 ? heading + 360 : heading;
}

float MeanHeading(Swipe swipe, size_t maxSegments, bool fromTheEnd) {
    float mean = 0;
    // The second condition also covers an empty swipe, and keeps the index from the end from
    // falling below 0.
    for (size_t i = 0; i < maxSegments && i + 1 < swipe.size(); ++i) {
        const float heading = HeadingOfSegment(swipe, fromTheEnd ? swipe.size() - 2 - i : i);
        // Each heading is unwrapped towards the mean so far. For 260 and -80, both near left, the
        // first becomes -100 and the mean ends at -90; a plain average would be 90, which is
        // right.
        mean += (WithinHalfATurnOf(mean, heading) - mean) / static_cast<float>(i + 1);
    }
    return mean;
}

}  // namespace

REGISTER_COMPONENT(FutbolCurveProviderBehaviour);

float InitialHeadingOf(Swipe swipe) {
    return MeanHeading(swipe, kInitialSegments, false);
}

float FinalHeadingOf(Swipe swipe) {
    // Keeps a blend between the two on the short way round: 170 and -170 become 170 and 190, a
    // turn of 20 and not of 340.
    return WithinHalfATurnOf(InitialHeadingOf(swipe), MeanHeading(swipe, kFinalSegments, true));
}

void Curves::Describe(Engine::Schema<Curves>& schema) {
    schema.Field("flickSpeedToKickSpeedInterpolationValueCurve", &Curves::_flickSpeedToKickSpeedInterpolationValueCurve)
        .Field("flickSpeedToKickDurationInterpolationValueCurve",
               &Curves::_flickSpeedToKickDurationInterpolationValueCurve)
        .Field("headingInterpolationCurve", &Curves::_headingInterpolationCurve)
        .Field("speedInterpolationCurve", &Curves::_speedInterpolationCurve)
        .Field("driveSpeedSettingToMinSpeedCurve", &Curves::_driveSpeedSettingToMinSpeedCurve)
        .Field("driveSpeedSettingToMaxSpeedCurve", &Curves::_driveSpeedSettingToMaxSpeedCurve)
        .Field("driveSpeedSettingToMinDurationCurve", &Curves::_driveSpeedSettingToMinDurationCurve)
        .Field("driveSpeedSettingToMaxDurationCurve", &Curves::_driveSpeedSettingToMaxDurationCurve);
}

float Curves::KickDuration(float swipeSpeed, float driveSpeedSetting) const {
    return Engine::Lerp(_driveSpeedSettingToMinDurationCurve.Evaluate(driveSpeedSetting),
                        _driveSpeedSettingToMaxDurationCurve.Evaluate(driveSpeedSetting),
                        _flickSpeedToKickDurationInterpolationValueCurve.Evaluate(swipeSpeed));
}

float Curves::InitialKickSpeed(float swipeSpeed, float driveSpeedSetting) const {
    return Engine::Lerp(_driveSpeedSettingToMinSpeedCurve.Evaluate(driveSpeedSetting),
                        _driveSpeedSettingToMaxSpeedCurve.Evaluate(driveSpeedSetting),
                        _flickSpeedToKickSpeedInterpolationValueCurve.Evaluate(swipeSpeed));
}

}  // namespace DriveModes::Futbol
