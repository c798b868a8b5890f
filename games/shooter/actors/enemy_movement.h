#pragma once

#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// Flies an enemy along a fixed heading, or after a target. The enemy's up axis is its nose.
class EnemyMovement final : public Pausable {
public:
    static void Describe(Schema<EnemyMovement>& schema);

    // One that rides on another actor gets no speed.
    void SetSpawnSpeedRange(const SpawnMotion& motion);

    // A player target comes before a move target, and turns the enemy up or down at once.
    void SetTargets(Object* playerTarget, Object* moveTarget);

private:
    void EachPhysicsStep() override;

    // Units and degrees a second.
    float _moveSpeed = 0;
    float _turnSpeed = 45;

    Vec2 _velocity;
    float _facingOverride = 0;
    Ref<Object> _target;
};

}  // namespace VozarIzudo
