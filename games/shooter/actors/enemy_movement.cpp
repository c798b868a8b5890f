/*
 * Steers an enemy in each physics step, either after a target or along the velocity drawn at
 * spawn. A target is followed only while the facing override is zero or less.
 */
#include "games/shooter/actors/enemy_movement.h"

#include "engine/core/random.h"
#include "games/shooter/actors/non_player_actor.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {

REGISTER_COMPONENT(EnemyMovement);

void EnemyMovement::Describe(Schema<EnemyMovement>& schema) {
    schema.Base<Pausable>()
        .Field("moveSpeed", &EnemyMovement::_moveSpeed)
        .Field("turnSpeed", &EnemyMovement::_turnSpeed);
}

void EnemyMovement::SetSpawnSpeedRange(const SpawnMotion& motion) {
    // A rider is carried by its parent, and a speed of its own would make it drift off. It can
    // still turn toward a target on the spot.
    if (Owner().Parent() && Owner().Parent()->Get<NonPlayerActor>()) {
        _moveSpeed = 0;
        return;
    }
    _moveSpeed = Engine::Random::Range(motion.minSpeed, motion.maxSpeed);
    _velocity = Engine::DirectionOf(motion.headingAngle) * _moveSpeed;
    _facingOverride = motion.facingOverride;
}

void EnemyMovement::SetTargets(Object* playerTarget, Object* moveTarget) {
    _target = playerTarget ? playerTarget : moveTarget;
    if (playerTarget) {
        // Angle 0 is nose up and 180 nose down. Without this start, turning right round at 45
        // degrees a second would take 4 seconds.
        Owner().SetAngle(playerTarget->Position().y < Owner().Position().y ? 180 : 0);
    }
}

void EnemyMovement::EachPhysicsStep() {
    if (InLimbo(Owner())) {
        return;
    }
    const float seconds = Engine::Time::Delta();
    if (_target && _facingOverride <= 0) {
        TurnToward(Owner(), _target->Position2D() - Owner().Position2D(), _turnSpeed * seconds);
        Move(Owner(), Vec2(Owner().Up()) * (_moveSpeed * CollisionScaleFactor() * seconds));
    } else {
        // Zero stands for no override, and the nose then follows the flight.
        Owner().SetAngle(_facingOverride != 0 ? _facingOverride : -Engine::HeadingOf(_velocity));
        Move(Owner(), _velocity * (CollisionScaleFactor() * seconds));
    }
}

}  // namespace VozarIzudo
