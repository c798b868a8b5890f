/*
 * Keeps one tally of the enemies in play for the whole world and derives from it how fast each may
 * shoot. OnSpawned adds to the tally and OnDespawned takes away, so the two have to come in pairs
 * for each life. Targets, speeds and shot pools are passed on to the movement and weapon
 * components beside the enemy, and are dropped when the object has none. Turrets reuse all this,
 * but are revived by their carrier's spawn.
 */
#include "games/shooter/actors/enemy_base.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/shooter/actors/enemy_movement.h"
#include "games/shooter/actors/enemy_weapons.h"

namespace VozarIzudo {
namespace {

// Up to this many enemies fire at their full rate.
constexpr int kEnemyBaseCount = 3;

// The enemies in play, in the world's game.
struct EnemyTally final : Engine::System {
    int spawned = 0;
};

int& EnemiesSpawned() {
    return Engine::Use<EnemyTally>().spawned;
}

}  // namespace

REGISTER_COMPONENT(EnemyBase);
REGISTER_COMPONENT(EnemyTurret);

void EnemyBase::Describe(Schema<EnemyBase>& schema) {
    schema.Base<NonPlayerActor>().Field("wantsTopSpawn", &EnemyBase::_wantsTopSpawn);
}

// The square root lets the total fire still grow with the crowd: 12 enemies give sqrt(3 / 12) =
// 0.5 each, so together they shoot like 6.
float EnemyBase::RateOfFireModifier() {
    return std::sqrt(static_cast<float>(kEnemyBaseCount) /
                     static_cast<float>(std::max(kEnemyBaseCount, EnemiesSpawned())));
}

void EnemyBase::ResetTrackedEnemies() {
    EnemiesSpawned() = 0;
}

std::vector<EnemyBase*> EnemyBase::RidersOf(const Object& carrier) {
    std::vector<EnemyBase*> riders;
    for (const auto& child : carrier.Children()) {
        if (auto* rider = child->Get<EnemyBase>()) {
            riders.push_back(rider);
        }
    }
    return riders;
}

void EnemyBase::OnSpawned(bool wasInPlay) {
    NonPlayerActor::OnSpawned(wasInPlay);
    if (auto* weapon = Owner().Get<EnemyWeapon>()) {
        // At zero the weapon is due on its first frame, whatever was left over from an earlier
        // life.
        weapon->ResetCooldown();
    }
    ++EnemiesSpawned();
}

void EnemyBase::OnDespawned() {
    Broadcast(Message::kDespawnedEnemy, this);
    // Stops at zero, as a despawn may follow ResetTrackedEnemies, and a negative tally would hide
    // later spawns.
    EnemiesSpawned() = std::max(0, EnemiesSpawned() - 1);
}

void EnemyBase::SetSpawnSpeedRange(const SpawnMotion& motion) {
    if (auto* movement = Owner().Get<EnemyMovement>()) {
        movement->SetSpawnSpeedRange(motion);
    }
}

void EnemyBase::SetTargets(Object* playerTarget, Object* moveTarget) {
    if (auto* movement = Owner().Get<EnemyMovement>()) {
        // The ship goes in the player slot, which makes EnemyMovement face it at once.
        const bool hunts = moveTarget && Engine::EqualsIgnoringCase(moveTarget->Tag(), kPlayerShipTag);
        movement->SetTargets(hunts ? moveTarget : nullptr, hunts ? nullptr : moveTarget);
    }
    if (auto* weapon = Owner().Get<EnemyWeapon>()) {
        weapon->SetPlayer(playerTarget);
    }
}

void EnemyBase::SetShotPool(ComponentPool* pool) {
    if (auto* weapon = Owner().Get<EnemyWeapon>()) {
        weapon->SetBulletPool(pool);
    }
}

void EnemyBase::WhenTriggerEntered(Engine::Collider2D& other) {
    if (other.Owner().Tag() != "WorldHazard") {
        TakeDamageFrom(other);
    }
}

void EnemyBase::Die() {
    PlayExplosion();
    AwardPoints();
    Despawn();
    Broadcast(Message::kDestroyedEnemy, Owner());
}

void EnemyBase::Reappear() {
    SetLayer(Owner(), "Enemy");
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetEnabled(true);
    }
    Owner().SetActive(true);
}

void EnemyTurret::SignalChildEscape() {
    // A turret that was shot down is already in limbo, and must not count as escaped too.
    if (!InLimbo()) {
        Broadcast(Message::kActorEscaped, this);
        SendToLimbo(Owner());
    }
}

void EnemyTurret::Reset() {
    EnemyBase::Reset();
    // Has to follow the base Reset, which puts the starting layer back and would undo the layer
    // set here.
    Reappear();
}

void EnemyTurret::Despawn() {
    EnemyBase::Despawn();
    Broadcast(Message::kDespawnedEnemy, this);
}

}  // namespace VozarIzudo
