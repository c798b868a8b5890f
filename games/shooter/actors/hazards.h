#pragma once

#include "games/shooter/actors/non_player_actor.h"

namespace VozarIzudo {

// An obstacle that tumbles along on the scrollers of its object. It hurts on contact and can be shot.
class HazardBase : public NonPlayerActor, public Engine::ContactListener2D {
public:
    static void Describe(Schema<HazardBase>& schema);

    void OnDespawned() override { Broadcast(Message::kDespawnedHazard, this); }
    void SetSpawnSpeedRange(const SpawnMotion& motion) override;
    void NotifySpawn() override { Broadcast(Message::kSpawnedHazard, this); }

private:
    void WhenTriggerEntered(Engine::Collider2D& other) override { TakeDamageFrom(other); }
    void EachFrame() override;
    void Die() override;

    // Degrees a second, drawn anew each frame.
    float _rotationSpeedMin = 25;
    float _rotationSpeedMax = 75;
};

// Carries turrets on its direct children. Until its `child` is destroyed it grinds the ship as the boss's hull does.
class HazardPlatform final : public HazardBase {
public:
    static void Describe(Schema<HazardPlatform>& schema);

    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;

    // These are for its riders; the platform itself is never a target.
    void SetTargets(Object* playerTarget, Object* moveTarget) override;
    void SetShotPool(ComponentPool* pool) override;
    void SetCountsAsTarget(bool countsAsTarget) override;
    void NotifySpawn() override;

    bool ReadyToDespawn() const override;

private:
    void SignalEscape() override;
    void OnChildDestroyed() { SetLayer(Owner(), "Hazard"); }

    Ref<NonPlayerActor> _child;
};

// Dies at any contact. Set off by the player's fire or by shrapnel, it bursts into a ring of shots.
class EnemySleeperMine final : public HazardBase {
public:
    static void Describe(Schema<EnemySleeperMine>& schema);

    void OnSpawned(bool wasInPlay) override;
    void SetShotPool(ComponentPool* pool) override { _shotPool = pool; }

private:
    void WhenTriggerEntered(Engine::Collider2D& other) override;
    void PlayExplosion() override;

    int _numShots = 4;
    Ref<ComponentPool> _shotPool;
    bool _detonate = false;
};

}  // namespace VozarIzudo
