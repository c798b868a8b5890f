/*
 * Moves a ball-shaped robot in small time steps and derives its sensor values. Drive, RunMotors,
 * Tilt, Twist and Shake only set goals and rates; Advance brings the actual state towards them.
 * Advance ignores obstacles, so KeepInsideWalls and PushApart correct the position afterwards and
 * record a collision through Touch, which TakeImpact hands out once. Facing is relative to the
 * floor, heading to the aim, and both grow clockwise.
 */
#include "native/simulation/body.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "native/simulation/simulation.h"

namespace Simulation {
namespace {

constexpr float kTurnDegreesPerSecond = 900;
constexpr float kAccelerationMetresPerSecond2 = 4;
constexpr float kTiltResponseSeconds = 0.04f;
constexpr float kSteepestTiltDegrees = 85;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeG = 4;
constexpr float kShakeHertz = 8;
constexpr float kSoftestImpactMetresPerSecond = 0.15f;
// Pressing on against a wall is one collision, not one in every tick.
constexpr float kImpactGapSeconds = 0.1f;

// Brings an angle into 0 to below 360: -90 becomes 270. A tiny negative angle can round up to
// exactly 360, which the last line turns into 0.
float Wrap(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

glm::vec2 Direction(float degreesClockwiseFromUp) {
    const float radians = glm::radians(degreesClockwiseFromUp);
    return {std::sin(radians), std::cos(radians)};
}

glm::quat Turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

// For a negative speed it faces the opposite way and rolls backwards: with the aim at 0, heading
// 90 at -100 faces 270 and travels towards 90. Clearing the motor turn rate ends a spin left by
// RunMotors.
void Body::Drive(float heading, int speed) {
    _targetFacing = Wrap(_aim + heading + (speed < 0 ? 180.0f : 0.0f));
    _speed = speed;
    _motorTurnRate = 0;
}

void Body::RunMotors(int left, int right) {
    _speed = (left + right) / 2;
    // Opposed motors at 255 and -255 turn on the spot at 900 degrees a second; 255 and 0 give 450,
    // with a speed of 127.
    _motorTurnRate = kTurnDegreesPerSecond * static_cast<float>(left - right) / (2 * kFullSpeed);
}

void Body::Tilt(float pitch, float roll) {
    _targetTilt = glm::clamp(glm::vec2(pitch, roll), -kSteepestTiltDegrees, kSteepestTiltDegrees);
}

void Body::Shake() {
    _shakeSecondsLeft = kShakeSeconds;
}

// The step must be longer than zero, as rates are found by dividing by it.
void Body::Advance(float seconds) {
    // The remainder picks the shorter way round. From 350 to 10 it is 20 degrees; in a step of
    // 0.01 s that would need 2000 degrees a second, so the limit of 900 allows 9 degrees.
    const float steering = std::clamp(std::remainder(_targetFacing - _facing, 360.0f) / seconds, -kTurnDegreesPerSecond,
                                      kTurnDegreesPerSecond);
    const float spin = _motorTurnRate - _twistRate;
    _turnRate = steering + spin;
    _facing = Wrap(_facing + _turnRate * seconds);
    // The goal turns along with the spin; otherwise steering would work against the motors or the
    // hand.
    _targetFacing = Wrap(_targetFacing + spin * seconds);

    const float change = kAccelerationMetresPerSecond2 * seconds;
    _velocity += std::clamp(_topMetresPerSecond * static_cast<float>(_speed) / kFullSpeed - _velocity, -change, change);
    if (_velocity != 0) {
        // The locator counts turns of the wheels, so it runs on against a wall.
        const float metres = _velocity * seconds;
        _position += Direction(_facing) * metres;
        _locator += Direction(Heading()) * metres;
        _odometerMetres += std::abs(metres);
    }
    // The second condition allows a further step once the tilt has arrived, so that the last rate
    // does not linger in the gyro.
    if (_tilt != _targetTilt || _tiltRate != glm::vec2()) {
        const glm::vec2 tilt = glm::mix(_tilt, _targetTilt, std::min(1.0f, seconds / kTiltResponseSeconds));
        _tiltRate = (tilt - _tilt) / seconds;
        // Each step covers only a share of the way, so the last hundredth of a degree is skipped
        // to reach the exact value that IsAtRest compares with.
        _tilt = glm::distance(tilt, _targetTilt) < 0.01f ? _targetTilt : tilt;
    }
    _shakeSecondsLeft = std::max(0.0f, _shakeSecondsLeft - seconds);
    _secondsSincePressing = std::min(1.0f, _secondsSincePressing + seconds);
}

// Exact comparisons work because Advance clamps or snaps values to their ends. An impact that
// nobody has taken also counts as unrest.
bool Body::IsAtRest() const {
    return _speed == 0 && _velocity == 0 && _facing == _targetFacing && _turnRate == 0 && _motorTurnRate == 0 &&
           _twistRate == 0 && _tilt == _targetTilt && _tiltRate == glm::vec2() && _shakeSecondsLeft == 0 &&
           _secondsSincePressing >= 1 && !_impact;
}

bool Body::KeepInsideWalls() {
    constexpr float kReach = kFloorSideMetres / 2 - kRobotRadiusMetres;
    if (std::abs(_position.x) <= kReach && std::abs(_position.y) <= kReach) {
        return false;
    }
    const glm::vec2 inside = glm::clamp(_position, -kReach, kReach);
    // Needs the position from before the correction. An overshoot of 0.03 and 0.04 in a corner
    // gives the direction 0.6, 0.8.
    Touch(glm::normalize(_position - inside));
    _position = inside;
    return true;
}

bool Body::PushApart(Body& other) {
    constexpr float kReach = 2 * kRobotRadiusMetres;
    // Rules out distant pairs before the square root is needed.
    if (std::abs(other._position.x - _position.x) >= kReach || std::abs(other._position.y - _position.y) >= kReach) {
        return false;
    }
    const glm::vec2 between = other._position - _position;
    const float distance = glm::length(between);
    if (distance >= kReach) {
        return false;
    }
    // Two equal positions have no direction between them, and dividing by zero would spoil both,
    // so x is chosen.
    const glm::vec2 towards = distance > 0 ? between / distance : glm::vec2(1, 0);
    _position -= towards * (kReach - distance) / 2.0f;
    other._position += towards * (kReach - distance) / 2.0f;
    // Each is judged by its own velocity alone, so one that stands still records no impact.
    Touch(towards);
    other.Touch(-towards);
    return true;
}

void Body::Touch(glm::vec2 towards) {
    // Only the part of the velocity towards the obstacle counts: 1 m/s at 60 degrees to it gives
    // 0.5.
    const float closing = glm::dot(Direction(_facing) * _velocity, towards);
    if (closing < kSoftestImpactMetresPerSecond) {
        return;
    }
    if (_secondsSincePressing >= kImpactGapSeconds) {
        _impact = closing;
    }
    // Restarted by every firm touch, so steady pressing never reaches the gap that a new impact
    // needs.
    _secondsSincePressing = 0;
}

std::optional<float> Body::TakeImpact() {
    return std::exchange(_impact, std::nullopt);
}

Motion Body::Sense() const {
    Motion motion;
    motion.pitch = _tilt.x;
    motion.roll = _tilt.y;
    motion.yaw = std::remainder(-Heading(), 360.0f);
    // The rightmost turn applies first: roll, then pitch, then yaw.
    motion.rotation = Turn(-motion.yaw, {0, 1, 0}) * Turn(-motion.pitch, {1, 0, 0}) * Turn(motion.roll, {0, 0, 1});

    const glm::vec2 lean = glm::radians(_tilt);
    // Level gives 0, 0, 1; a pitch of 30 degrees gives 0, 0.5, 0.87.
    motion.acceleration = {-std::sin(lean.y) * std::cos(lean.x), std::sin(lean.x), std::cos(lean.y) * std::cos(lean.x)};
    if (IsShaking()) {
        // The hand goes round in a circle, so that the force is as strong in whichever sample catches it.
        motion.acceleration += glm::vec3(Direction(360 * kShakeHertz * _shakeSecondsLeft) * kShakeG, 0);
    }
    motion.gyro = {_tiltRate.x, -_tiltRate.y, -_turnRate};
    motion.locator = _locator;
    motion.velocity = Direction(Heading()) * _velocity;
    return motion;
}

float Body::Heading() const {
    return Wrap(_facing - _aim);
}

}  // namespace Simulation
