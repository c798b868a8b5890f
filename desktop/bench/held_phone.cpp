/*
 * Moves the phone's pitch and roll step by step and derives the sensor reading from them. WindUp
 * and Swing only choose the stroke and its speed; Advance carries it from back-swing to
 * follow-through, then eases to the tilt last asked for.
 */
#include "desktop/bench/held_phone.h"

namespace Desktop {
namespace {

using Engine::Vec2;

const Vec2 kBackSwing{125, 0};
const Vec2 kFollowThrough{40, 0};
constexpr float kWindUpDegreesPerSecond = 420;

// The share of the way to its tilt that the phone covers in a second, were it not to slow down.
constexpr float kEasePerSecond = 12;

}  // namespace

void HeldPhone::WindUp() {
    _stroke = Stroke::Back;
    // Zero speed is what holds the back-swing: Advance goes on to the through-stroke only with a
    // speed above zero.
    _swingRadiansPerSecond = 0;
}

void HeldPhone::Swing(float radiansPerSecond) {
    _stroke = radiansPerSecond > 0 ? Stroke::Back : Stroke::None;
    _swingRadiansPerSecond = radiansPerSecond;
}

Engine::MotionReading HeldPhone::Advance(float seconds) {
    const Vec2 before = _angles;
    if (_stroke == Stroke::None) {
        _angles = Engine::Lerp(_angles, _wanted, kEasePerSecond * seconds);
    } else if (_stroke == Stroke::Back) {
        _angles = Engine::MoveTowards(_angles, kBackSwing, kWindUpDegreesPerSecond * seconds);
        _stroke = _angles == kBackSwing && _swingRadiansPerSecond > 0 ? Stroke::Through : Stroke::Back;
    } else {
        _angles = Engine::MoveTowards(_angles, kFollowThrough, _swingRadiansPerSecond * Engine::kRadToDeg * seconds);
        _stroke = _angles == kFollowThrough ? Stroke::None : Stroke::Through;
    }

    const Vec2 radians = _angles * Engine::kDegToRad;
    // Taken from the angles actually covered, so seconds must be above zero.
    const Vec2 rate = (_angles - before) * Engine::kDegToRad / seconds;
    // Flat gives (0, 0, -1); upright, at pitch -90, gives (0, -1, 0).
    const Engine::Vec3 gravity(std::sin(radians.y) * std::cos(radians.x), std::sin(radians.x),
                               -std::cos(radians.y) * std::cos(radians.x));
    return {.gravity = gravity,
            .acceleration = gravity,
            .rotationRate = {-rate.x, rate.y, 0},
            .attitude = Engine::FromEuler({-_angles.x, _angles.y, 0})};
}

}  // namespace Desktop
