#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/schema.h"

namespace ZorvikVune::Games::Rivizaru {

inline constexpr float kFullTurn = 2 * Engine::kPi;

// Radians brought into 0 up to a full turn.
inline float WrapAngle(float radians) {
    return Engine::Repeat(radians, kFullTurn);
}

// A place in the tunnel, or a velocity or acceleration in it. Data writes it as [position, angle, radius].
struct TunnelPosition {
    static void Describe(Engine::Schema<TunnelPosition>& schema);

    void CapAngle() { angle = WrapAngle(angle); }
    std::string ToString() const;

    // None of these wraps the angle.
    TunnelPosition operator+(const TunnelPosition& b) const {
        return {position + b.position, angle + b.angle, radius + b.radius};
    }
    TunnelPosition operator-(const TunnelPosition& b) const { return *this + -b; }
    TunnelPosition operator-() const { return {-position, -angle, -radius}; }
    TunnelPosition operator*(float k) const { return {position * k, angle * k, radius * k}; }
    TunnelPosition operator/(float k) const { return {position / k, angle / k, radius / k}; }
    friend TunnelPosition operator*(float k, const TunnelPosition& b) { return b * k; }
    friend TunnelPosition operator/(float k, const TunnelPosition& b) {
        return {k / b.position, k / b.angle, k / b.radius};
    }
    bool operator==(const TunnelPosition&) const = default;

    // Along the axis, growing in the direction of travel.
    float position = 0;

    // Radians round the axis, counter-clockwise from +x.
    float angle = 0;

    // From the axis.
    float radius = 0;
};

// Angles round the tunnel, in radians.
namespace ArcMath {

// The shorter turn from one angle to the other.
inline float SmallestDelta(float from, float to) {
    return WrapAngle(to - from + Engine::kPi) - Engine::kPi;
}

inline float AngleDistance(float a, float b) {
    return std::abs(SmallestDelta(a, b));
}

inline bool ArcContains(float center, float halfExtent, float angle) {
    return AngleDistance(center, angle) < halfExtent;
}

}  // namespace ArcMath

}  // namespace ZorvikVune::Games::Rivizaru
