#pragma once

#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// Enemy fire. It cannot be hurt, and goes when it hits or has been out of view for a while.
class EnemyBullet : public Pausable, public PoolEntity, public BasicImpacter, public Engine::ContactListener2D {
public:
    static void Describe(Schema<EnemyBullet>& schema);

    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;

    float GetDamageInflicted() const override { return _impactDamage; }
    void DespawnNextFrame() override { _wantsDespawn = true; }
    bool IsVisible() const override { return IsDrawn(Owner()); }

protected:
    explicit EnemyBullet(float impactDamage) : _impactDamage(impactDamage) {}

    // Units a second.
    virtual Vec2 Velocity() const = 0;
    void Remove();

private:
    void EachPhysicsStep() override;

    float _impactDamage;
    float _visibilityTimeout = 0.5f;
    Sounds _firingSounds;
    float _secondsOutOfView = 0;
    bool _wantsDespawn = false;
};

// Flies along its up axis, and stops at anything.
class EnemyStandardBullet final : public EnemyBullet {
public:
    static void Describe(Schema<EnemyStandardBullet>& schema);

    EnemyStandardBullet() : EnemyBullet(10) {}

private:
    Vec2 Velocity() const override { return Vec2(Owner().Up()) * _shotSpeed; }
    void WhenTriggerEntered(Engine::Collider2D&) override { Remove(); }

    float _shotSpeed = 0;
};

// Is aimed once, when it is fired, and passes through all but the ship. Unaimed, it hangs where it is.
class EnemyHomingBullet final : public EnemyBullet {
public:
    static void Describe(Schema<EnemyHomingBullet>& schema);

    EnemyHomingBullet() : EnemyBullet(20) {}

    void SetDirection(Vec2 direction);
    void OnSpawned(bool wasInPlay) override;

private:
    Vec2 Velocity() const override { return _direction * _moveSpeed; }
    void WhenTriggerEntered(Engine::Collider2D& other) override;

    float _moveSpeed = 0;
    Vec2 _direction;
};

}  // namespace VozarIzudo
