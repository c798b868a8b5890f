/*
 * Plain functions for numbers, vectors, angles and rotations on top of glm, with no state between
 * calls. Public angles are degrees and become radians only around the trigonometric calls. Unit
 * vectors come from one template that gives zero for a vector too short to have a direction, and
 * AngleAxis, LookRotation and FromToRotation test for that zero to pick a fallback.
 */
#include "engine/core/math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector NormalizedVector(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : Vector(0);
}

template <class Vector>
Vector MoveVectorTowards(Vector current, Vector target, float maxDelta) {
    const float distance = glm::distance(current, target);
    // The test for 0 serves a negative maxDelta, which moves away from the target: without it,
    // equal points would divide 0 by 0.
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) / distance * maxDelta;
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

bool Approximately(float a, float b) {
    constexpr float kRelativeError = 1e-6f;
    const float tolerance = kRelativeError * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so it takes the smallest normal float as a floor for 0 to equal 0.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because float cannot hold 2147483647: it would round up by one, and the
    // cast would overflow. Not-a-number passes through a clamp, so it is caught first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A value of -30 with length 360 gives 330. Rounding can lift a tiny negative value to the
    // length itself, and a length of 0 gives not-a-number; both become 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, kFullTurn);
    // From 10 to 350 is 340 - 360 = -20; exactly half a turn stays 180.
    return delta > kFullTurn / 2 ? delta - kFullTurn : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return MoveVectorTowards(current, target, maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    return MoveVectorTowards(current, target, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    constexpr float kShortestSeconds = 1e-4f;
    const float frequency = 2 / std::max(smoothSeconds, kShortestSeconds);
    const float decay = std::exp(-frequency * deltaSeconds);
    const float offset = current - target;
    // This is the spring's exact solution, so a long frame cannot make it unstable. From rest, (1
    // + 2) * e^-2, about 0.41, of the offset is left after smoothSeconds. The drift needs the old
    // velocity, so it comes before the update.
    const float drift = (velocity + frequency * offset) * deltaSeconds;
    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedVector(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedVector(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

float Angle(Vec3 a, Vec3 b) {
    // Adding 0 turns a negative zero, for which atan2 gives half a turn, into a plain one.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to) + 0.0f) * kRadToDeg;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(degrees * kDegToRad);
    const float sine = std::sin(degrees * kDegToRad);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float HeadingOf(Vec2 direction) {
    // With x passed before y, 0 is up and angles grow clockwise: (-1, 0) gives -90, which wraps to
    // 270.
    return Repeat(std::atan2(direction.x, direction.y) * kRadToDeg, kFullTurn);
}

Vec2 DirectionOf(float heading) {
    return {std::sin(heading * kDegToRad), std::cos(heading * kDegToRad)};
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first. ToEuler takes its matrix apart for this order, so the two
    // must change together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLockSine = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sineX = Clamp(-m[2][1], -1, 1);
    Vec3 radians(std::asin(sineX), 0, 0);
    if (std::abs(sineX) < kGimbalLockSine) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at a quarter turn, y and z turn about the same line, so y gets the whole turn and
        // z stays 0.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, kFullTurn), Repeat(degrees.y, kFullTurn), Repeat(degrees.z, kFullTurn)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Happens when `up` runs along `forward` or either is zero; a zero `forward` ends as the
    // identity.
    if (right == Vec3(0)) {
        return FromToRotation(kForward, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(glm::cross(from, to));
    if (axis == Vec3(0)) {
        // Opposite directions have no one axis; flat things are best served by the one that keeps them flat.
        axis = std::abs(from.z) < 0.5f ? kForward - from * from.z : kUp - from * from.y;
    }
    return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

}  // namespace Engine
