#include "games/shooter/actors/enemy_base.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "games/shooter/actors/enemy_movement.h"
#include "games/shooter/actors/enemy_weapons.h"

namespace VozarIzudo {
namespace {

// Up to this many enemies fire at their full rate.
constexpr int kEnemyBaseCount = 3;

int enemiesSpawned = 0;

}  // namespace

REGISTER_COMPONENT(EnemyBase);
REGISTER_COMPONENT(EnemyTurret);

void EnemyBase::Describe(Schema<EnemyBase>& schema) {
    schema.Base<NonPlayerActor>().Field("wantsTopSpawn", &EnemyBase::_wantsTopSpawn);
}

float EnemyBase::RateOfFireModifier() {
    return std::sqrt(static_cast<float>(kEnemyBaseCount) /
                     static_cast<float>(std::max(kEnemyBaseCount, enemiesSpawned)));
}

void EnemyBase::ResetTrackedEnemies() {
    enemiesSpawned = 0;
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
        weapon->ResetCooldown();
    }
    ++enemiesSpawned;
}

void EnemyBase::OnDespawned() {
    Broadcast(Message::kDespawnedEnemy, this);
    enemiesSpawned = std::max(0, enemiesSpawned - 1);
}

void EnemyBase::SetSpawnSpeedRange(const SpawnMotion& motion) {
    if (auto* movement = Owner().Get<EnemyMovement>()) {
        movement->SetSpawnSpeedRange(motion);
    }
}

void EnemyBase::SetTargets(Object* playerTarget, Object* moveTarget) {
    if (auto* movement = Owner().Get<EnemyMovement>()) {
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
    if (!InLimbo()) {
        Broadcast(Message::kActorEscaped, this);
        SendToLimbo(Owner());
    }
}

void EnemyTurret::Reset() {
    EnemyBase::Reset();
    Reappear();
}

void EnemyTurret::Despawn() {
    EnemyBase::Despawn();
    Broadcast(Message::kDespawnedEnemy, this);
}

}  // namespace VozarIzudo
