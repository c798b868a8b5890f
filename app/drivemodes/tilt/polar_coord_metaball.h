#pragma once

#include "engine/scene/schema.h"

namespace DriveModes {

// A blob that travels round a circle to its target, the shorter way, and slows as it arrives. Angles are degrees.
class PolarCoordMetaball {
public:
    static void Describe(Engine::Schema<PolarCoordMetaball>& schema);

    PolarCoordMetaball() : PolarCoordMetaball(0) {}
    explicit PolarCoordMetaball(float initialPosition)
        : _initialPosition(initialPosition), _position(initialPosition), _target(initialPosition) {}

    float InitialPosition() const { return _initialPosition; }
    float Position() const { return _position; }
    float PositionRadians() const { return _position * Engine::kDegToRad; }

    void ResetPosition() { _position = _target = _initialPosition; }
    void SetTarget(float target);
    void Update(float seconds);

private:
    float _initialPosition;
    float _topSpeed = 100;  // Degrees a second.
    float _decelerationDistance = 10;
    Engine::Curve _deceleration = Engine::Curve::Linear({{0, 0}, {1, 1}});

    float _position;
    float _target;
    float _direction = 0;
};

}  // namespace DriveModes
