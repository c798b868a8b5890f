/*
 * Flies enemy shots and decides when they go. Each physics step adds up the time out of view, then
 * either removes the bullet or moves it by the velocity its subclass gives. A hit removes it at
 * once, while DespawnNextFrame only sets a flag for the next step to act on.
 */
#include "games/shooter/actors/enemy_bullets.h"

#include "games/shooter/motion.h"

namespace VozarIzudo {

REGISTER_COMPONENT(EnemyStandardBullet);
REGISTER_COMPONENT(EnemyHomingBullet);

void EnemyBullet::Describe(Schema<EnemyBullet>& schema) {
    schema.Base<Pausable>()
        .Field("impactDamage", &EnemyBullet::_impactDamage)
        .Field("visibilityTimeout", &EnemyBullet::_visibilityTimeout)
        .Field("firingSounds", &EnemyBullet::_firingSounds);
}

void EnemyBullet::OnSpawned(bool /*wasInPlay*/) {
    _secondsOutOfView = 0;
    _wantsDespawn = false;
    Broadcast(Message::kSpawnedEnemyBullet, this);
    PlayRandomSound(_firingSounds, Owner());
}

void EnemyBullet::OnDespawned() {
    Broadcast(Message::kDespawnedEnemyBullet, this);
}

void EnemyBullet::Remove() {
    // Bullets from a pool go back to it. Those that BossEnemyWeapon copies from a template have
    // none, and are destroyed.
    if (Parent()) {
        ReturnToPool();
    } else {
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

void EnemyBullet::EachPhysicsStep() {
    // One step in view sets the count back to zero, so only an unbroken absence removes the
    // bullet.
    _secondsOutOfView = IsVisible() ? 0 : _secondsOutOfView + Engine::Time::Delta();
    if (_wantsDespawn || _secondsOutOfView > _visibilityTimeout) {
        Remove();
    } else {
        Move(Owner(), Velocity() * Engine::Time::Delta());
    }
}

void EnemyStandardBullet::Describe(Schema<EnemyStandardBullet>& schema) {
    schema.Base<EnemyBullet>().Field("shotSpeed", &EnemyStandardBullet::_shotSpeed);
}

void EnemyHomingBullet::Describe(Schema<EnemyHomingBullet>& schema) {
    schema.Base<EnemyBullet>().Field("moveSpeed", &EnemyHomingBullet::_moveSpeed);
}

void EnemyHomingBullet::SetDirection(Vec2 direction) {
    _direction = Engine::Normalized(direction);
    Owner().SetAngle(-Engine::HeadingOf(direction));
}

void EnemyHomingBullet::OnSpawned(bool wasInPlay) {
    EnemyBullet::OnSpawned(wasInPlay);
    // Forgets the aim of the last flight, so SetDirection has to come after the spawn or the
    // bullet stands still.
    _direction = {0, 0};
}

void EnemyHomingBullet::WhenTriggerEntered(Engine::Collider2D& other) {
    if (other.Owner().Tag() == kPlayerShipTag) {
        Remove();
    }
}

}  // namespace VozarIzudo
