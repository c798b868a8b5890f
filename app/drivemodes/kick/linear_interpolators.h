#pragma once

#include <span>

#include "engine/core/math.h"

// Kicks along straight lines, for a screen that has no curves to give. Times are seconds into the kick.
namespace DriveModes::Futbol {

// Holds its speed, which is the lower the longer the swipe took, for a third of the kick; then slows evenly to a stop.
struct FutbolSpeedInterpolator {
    float GetSpeed(float time) const;

    float SwipeDuration = 0;
    float KickDuration = 0;
};

// Turns evenly from one heading to another between two times.
struct FutbolHeadingInterpolator {
    // Sets off along the swipe's chord, and turns by a third of a degree for each unit that the swipe strayed from it.
    static FutbolHeadingInterpolator AlongChord(std::span<const Engine::Vec2> swipe, float kickDuration);

    float GetHeading(float time) const;

    float StartHeading = 0;
    float EndHeading = 0;
    float StartTime = 0;
    float EndTime = 0;
};

}  // namespace DriveModes::Futbol
