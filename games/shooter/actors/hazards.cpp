/*
 * Runs the obstacles that scroll and spin, along with a platform that carries turrets and a mine
 * that bursts. The velocity drawn at spawn is split between the object's two scrollers, while
 * health, escape and despawning come from NonPlayerActor. The platform hands its own pool and
 * spawn calls on to its riders, so that they begin and end their lives with it. The mine turns any
 * contact into a deadly hit and adds its shots to the common explosion.
 */
#include "games/shooter/actors/hazards.h"

#include "engine/core/random.h"
#include "games/shooter/actors/enemy_base.h"
#include "games/shooter/backdrop/movers.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {

REGISTER_COMPONENT(HazardBase);
REGISTER_COMPONENT(HazardPlatform);
REGISTER_COMPONENT(EnemySleeperMine);

void HazardBase::Describe(Schema<HazardBase>& schema) {
    schema.Base<NonPlayerActor>()
        .Field("rotationSpeedMin", &HazardBase::_rotationSpeedMin)
        .Field("rotationSpeedMax", &HazardBase::_rotationSpeedMax);
}

void HazardBase::SetSpawnSpeedRange(const SpawnMotion& motion) {
    const Vec2 velocity =
        Engine::DirectionOf(motion.headingAngle) * Engine::Random::Range(motion.minSpeed, motion.maxSpeed);
    if (motion.facingOverride > 0) {
        // An override of 90 gives angle 0, and 180 gives 90. Zero or less leaves the angle as it
        // is.
        Owner().SetAngle(motion.facingOverride - 90);
    }
    if (auto* down = Owner().Get<ScrollDown>()) {
        down->SetMoveSpeed(velocity.y);
    }
    if (auto* across = Owner().Get<ScrollAcross>()) {
        across->SetMoveSpeed(velocity.x);
    }
}

void HazardBase::EachFrame() {
    NonPlayerActor::EachFrame();
    // Asked after the base step, which may itself have sent the hazard to limbo.
    if (!InLimbo()) {
        Turn(Owner(), Engine::Random::Range(_rotationSpeedMin, _rotationSpeedMax) * Engine::Time::Delta());
    }
}

void HazardBase::Die() {
    AwardPoints();
    PlayExplosion();
    Despawn();
    Broadcast(Message::kDestroyedHazard, Owner());
}

void HazardPlatform::Describe(Schema<HazardPlatform>& schema) {
    schema.Base<HazardBase>().Field("child", &HazardPlatform::_child);
}

void HazardPlatform::OnCreated(ComponentPool* parent) {
    HazardBase::OnCreated(parent);
    // Subscribed here and not in OnSpawned, so that further lives do not add further
    // subscriptions. The child has to be set by now.
    _child->Exploded.Subscribe(this, &HazardPlatform::OnChildDestroyed);
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        // Records each rider's full health and starting layer, which its Reset relies on.
        rider->OnCreated(parent);
    }
}

void HazardPlatform::OnSpawned(bool wasInPlay) {
    HazardBase::OnSpawned(wasInPlay);
    // Has to follow the base call, whose Reset brings back the starting layer. This also ends the
    // "Hazard" layer that the child's destruction set in the last life.
    SetLayer(Owner(), "BossBody");
    Owner().SetAngle(0);
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->OnSpawned(wasInPlay);
    }
}

void HazardPlatform::OnDespawned() {
    HazardBase::OnDespawned();
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->OnDespawned();
    }
}

void HazardPlatform::SetTargets(Object* playerTarget, Object* moveTarget) {
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->SetTargets(playerTarget, moveTarget);
    }
}

void HazardPlatform::SetShotPool(ComponentPool* pool) {
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->SetShotPool(pool);
    }
}

void HazardPlatform::SetCountsAsTarget(bool countsAsTarget) {
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->SetCountsAsTarget(countsAsTarget);
    }
}

void HazardPlatform::NotifySpawn() {
    HazardBase::NotifySpawn();
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->NotifySpawn();
    }
}

bool HazardPlatform::ReadyToDespawn() const {
    const auto riders = EnemyBase::RidersOf(Owner());
    // Waits for the riders' animations as well, or the platform would go back to its pool in the
    // middle of a turret's explosion. With no riders, only its own state counts.
    return HazardBase::ReadyToDespawn() &&
           std::all_of(riders.begin(), riders.end(), std::mem_fn(&EnemyBase::ReadyToDespawn));
}

void HazardPlatform::SignalEscape() {
    HazardBase::SignalEscape();
    for (EnemyBase* rider : EnemyBase::RidersOf(Owner())) {
        rider->SignalChildEscape();
    }
}

void EnemySleeperMine::Describe(Schema<EnemySleeperMine>& schema) {
    schema.Base<HazardBase>().Field("numShots", &EnemySleeperMine::_numShots);
}

void EnemySleeperMine::OnSpawned(bool wasInPlay) {
    HazardBase::OnSpawned(wasInPlay);
    _detonate = false;
}

// In place of a hazard's contact damage, which would kill it before it knows what hit it, and so never burst.
void EnemySleeperMine::WhenTriggerEntered(Engine::Collider2D& other) {
    // Set before the damage, because TakeDamage can run Die and PlayExplosion within the same
    // call, and the flag is read there.
    _detonate = TagContains(other.Owner(), "playerbullet") || TagContains(other.Owner(), "shrapnel");
    // Takes all the health that is left. Before the mine has first been seen, TakeDamage ignores
    // this and the mine lives on.
    TakeDamage(static_cast<float>(Health()));
}

void EnemySleeperMine::PlayExplosion() {
    HazardBase::PlayExplosion();
    if (!_detonate || !_shotPool) {
        return;
    }
    for (int i = 0; i < _numShots; ++i) {
        // The half step puts four shots at 45, 135, 225 and 315 degrees; less 90, a mine at angle
        // 0 fires at -45, 45, 135 and 225.
        const float angle = (static_cast<float>(i) + 0.5f) * 360 / static_cast<float>(_numShots) + Owner().Angle() - 90;
        _shotPool->SpawnAt(Owner().Position(), Engine::AngleAxis(angle, Engine::kForward));
    }
}

}  // namespace VozarIzudo
