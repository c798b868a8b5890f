#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Simulation {

// What a robot's sensors measure at one moment.
struct Motion {
    float pitch = 0;  // Degrees.
    float roll = 0;
    float yaw = 0;           // Degrees counter-clockwise from its aim, -180 to 180.
    glm::quat rotation;      // With x to its right, y up and z ahead.
    glm::vec3 acceleration;  // g, with z up.
    glm::vec3 gyro;          // Degrees a second.
    glm::vec2 locator;       // Metres, with y along its aim.
    glm::vec2 velocity;      // Metres a second.
};

// A robot as a ball: rolled over the floor by its motors, or tilted, twisted and shaken by a hand.
class Body {
public:
    static constexpr int kFullSpeed = 255;

    Body(glm::vec2 position, float topMetresPerSecond) : _position(position), _topMetresPerSecond(topMetresPerSecond) {}

    // Travels along a heading, in degrees clockwise from its aim; backwards at a negative speed.
    void Drive(float heading, int speed);
    void RunMotors(int left, int right);
    void Stop() { RunMotors(0, 0); }
    // Calls the direction that it is turning to by this heading from now on.
    void Aim(float heading) { _aim = _targetFacing - heading; }
    void SetLocator(glm::vec2 metres) { _locator = metres; }

    void Tilt(float pitch, float roll);
    void Twist(float degreesPerSecond) { _twistRate = degreesPerSecond; }
    void Shake();

    void Advance(float seconds);
    // These move it clear of what it overlaps, and say whether they had to.
    bool KeepInsideWalls();
    bool PushApart(Body& other);
    // The closing speed in metres a second, once for each collision.
    std::optional<float> TakeImpact();

    Motion Sense() const;
    glm::vec2 Position() const { return _position; }
    float Facing() const { return _facing; }
    float Heading() const;
    int Speed() const { return _speed; }
    float Velocity() const { return _velocity; }
    float Odometer() const { return _odometerMetres; }
    bool IsShaking() const { return _shakeSecondsLeft > 0; }
    // Nothing moves it, so that Advance would change nothing.
    bool IsAtRest() const;

private:
    void Touch(glm::vec2 towards);

    glm::vec2 _position;
    float _topMetresPerSecond;
    float _facing = 0;
    float _targetFacing = 0;
    float _aim = 0;
    int _speed = 0;
    float _velocity = 0;
    float _motorTurnRate = 0;  // Degrees a second, clockwise.
    float _turnRate = 0;
    glm::vec2 _locator;
    float _odometerMetres = 0;

    glm::vec2 _tilt;  // Pitch and roll.
    glm::vec2 _targetTilt;
    glm::vec2 _tiltRate;
    float _twistRate = 0;
    float _shakeSecondsLeft = 0;

    float _secondsSincePressing = 1;
    std::optional<float> _impact;
};

}  // namespace Simulation
