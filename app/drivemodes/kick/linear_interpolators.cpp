/*
 * Works out a kick's speed from how long the swipe took, and its turn from how far the swipe
 * bulged from its chord.
 */
#include "app/drivemodes/kick/linear_interpolators.h"

namespace DriveModes::Futbol {
namespace {

constexpr float kMaxSwipeSeconds = 1.5f;
constexpr float kSlowestSpeed = 0.2f;
constexpr float kDeviationPerDegree = 3;

}  // namespace

float FutbolSpeedInterpolator::GetSpeed(float time) const {
    // A swipe of 0.75 seconds is halfway to the limit and gives 0.6. In a kick of 3 seconds that
    // holds for 1 second, and is down to 0.3 after 2.
    const float held = Engine::Lerp(1, kSlowestSpeed, SwipeDuration / kMaxSwipeSeconds);
    return Engine::Lerp(held, 0, Engine::InverseLerp(KickDuration / 3, KickDuration, time));
}

FutbolHeadingInterpolator FutbolHeadingInterpolator::AlongChord(std::span<const Engine::Vec2> swipe,
                                                                float kickDuration) {
    if (swipe.size() < 2) {
        return {};
    }
    const Engine::Vec2 chord = swipe.back() - swipe.front();
    const Engine::Vec2 left = Engine::Rotated(Engine::Normalized(chord), 90);

    // A swipe that bulges to the left is curving to the right.
    float bulge = 0;
    for (const Engine::Vec2& point : swipe) {
        const float deviation = glm::dot(point - swipe.front(), left);
        // Keeps the sign of the largest deviation, as it decides which way to turn.
        bulge = std::abs(deviation) > std::abs(bulge) ? deviation : bulge;
    }
    const float heading = Engine::HeadingOf(chord);
    // A bulge of 30 units to the left adds 10 degrees, which is a turn to the right.
    return {heading, heading + bulge / kDeviationPerDegree, 0, kickDuration};
}

float FutbolHeadingInterpolator::GetHeading(float time) const {
    return Engine::Lerp(StartHeading, EndHeading, Engine::InverseLerp(StartTime, EndTime, time));
}

}  // namespace DriveModes::Futbol
