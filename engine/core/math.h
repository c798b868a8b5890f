#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x is right, y is up, +z is away from the viewer. Angles are degrees, counter-clockwise on the screen.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// No place, size or speed in a world comes near it: a value beyond it is garbage.
inline constexpr float kMostUnits = 1e7f;

// Finite, and no component farther from 0 than the limit.
template <glm::length_t Length>
bool IsWithin(const glm::vec<Length, float>& vector, float limit = kMostUnits) {
    return glm::all(glm::lessThanEqual(glm::abs(vector), glm::vec<Length, float>(limit)));
}

inline bool IsWithin(const Quat& rotation, float limit = kMostUnits) {
    return IsWithin(Vec4(rotation.x, rotation.y, rotation.z, rotation.w), limit);
}

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// An upright rectangle.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    bool operator==(const Box&) const = default;
};

// Unlike std::clamp this is defined for any bounds, and takes not-a-number to the low one.
inline float Clamp(float value, float low, float high) {
    return value >= low ? std::min(value, high) : low;
}

inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// For vectors and colours; numbers of any kind take the one below.
template <class T, class = std::enable_if_t<std::is_class_v<T>>>
T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where the value lies from a to b, 0 to 1; 0 if they are the same.
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);

// 1 for zero too.
float Sign(float value);
bool Approximately(float a, float b);

// Halves go to the even neighbour. The conversions saturate, and take not-a-number to 0.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

// The value wrapped into 0 up to, but never equal to, the length.
float Repeat(float value, float length);
float PingPong(float value, float length);

// The shorter turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

// A critically damped spring that covers most of the way in `smoothSeconds`.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

// A zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);

// 0 to 180.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 vector, float degrees);

// Headings are degrees clockwise from up, 0 up to 360.
float HeadingOf(Vec2 direction);
Vec2 DirectionOf(float heading);

// Euler angles turn about z, then x, then y; they read back from 0 up to 360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);

}  // namespace Engine
