#pragma once

#include <vector>

#include "games/shooter/actors/non_player_actor.h"

namespace VozarIzudo {

// An enemy. Its object may also have an EnemyMovement and an EnemyWeapon.
class EnemyBase : public NonPlayerActor, public Engine::ContactListener2D {
public:
    static void Describe(Schema<EnemyBase>& schema);

    // The more enemies there are, the slower each one's gun: 1 for up to three, and less for more.
    static float RateOfFireModifier();
    static void ResetTrackedEnemies();

    // The enemies on the direct children of an object.
    static std::vector<EnemyBase*> RidersOf(const Object& carrier);

    bool WantsTopSpawn() const { return _wantsTopSpawn; }

    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;

    void SetSpawnSpeedRange(const SpawnMotion& motion) override;

    // A move target tagged as the ship is hunted from the first moment.
    void SetTargets(Object* playerTarget, Object* moveTarget) override;
    void SetShotPool(ComponentPool* pool) override;
    void NotifySpawn() override { Broadcast(Message::kSpawnedEnemy, this); }

    void WhenTriggerEntered(Engine::Collider2D& other) override;

protected:
    void Die() override;

    // For a part that is hidden in between, and comes back with whatever carries it.
    void Reappear();

private:
    bool _wantsTopSpawn = false;
};

// A gun that rides on a platform or on the boss. Dead, it waits in limbo until its carrier is spawned again.
class EnemyTurret final : public EnemyBase {
public:
    void SignalChildEscape() override;

private:
    void Reset() override;
    void CheckForEscape() override { CheckVisibility(); }
    void Despawn() override;
    void DespawnOnAnimDone() override {}
};

}  // namespace VozarIzudo
