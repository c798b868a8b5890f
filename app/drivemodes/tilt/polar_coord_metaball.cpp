/*
 * The direction is chosen once, when a target is set, and each update then moves along it at a
 * speed that depends on the distance left.
 */
#include "app/drivemodes/tilt/polar_coord_metaball.h"

namespace DriveModes {

void PolarCoordMetaball::Describe(Engine::Schema<PolarCoordMetaball>& schema) {
    schema.Field("initialPosition", &PolarCoordMetaball::_initialPosition)
        .Field("topSpeed", &PolarCoordMetaball::_topSpeed)
        .Field("decelerationDistance", &PolarCoordMetaball::_decelerationDistance)
        .Field("deceleration", &PolarCoordMetaball::_deceleration);
}

void PolarCoordMetaball::SetTarget(float target) {
    _target = Engine::Repeat(target, 360);
    // From 350 to 10 the difference is 20, not -340, so the blob passes through 0.
    _direction = glm::sign(Engine::DeltaAngle(_position, _target));
}

void PolarCoordMetaball::Update(float seconds) {
    const float distance = Engine::DeltaAngle(_position, _target) * (_direction < 0 ? -1.0f : 1.0f);
    // With the defaults, 5 degrees before the target give half the top speed, 50 degrees a second.
    const float speed = _deceleration.Evaluate(distance / _decelerationDistance) * _topSpeed;
    _position = Engine::Repeat(_position + speed * _direction * seconds, 360);
}

}  // namespace DriveModes
