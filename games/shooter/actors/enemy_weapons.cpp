/*
 * Times and fires the enemies' guns. Each gun winds a timer down through IsDue in every frame, and
 * when it is due takes shots from a pool or, for the boss, copies a template. EnemyWeapon slows
 * its countdown by the modifier that all enemies share, while EnemyOrbWeapon shortens its period
 * with each kAddSpawn until kStartLevel restores it. A homing bullet is aimed only once it stands
 * at its muzzle, as the aim is taken from there.
 */
#include "games/shooter/actors/enemy_weapons.h"

#include "engine/scene/world.h"
#include "games/shooter/actors/enemy_base.h"
#include "games/shooter/actors/enemy_bullets.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {
namespace {

const Vec2 kBulletOffset{-0.125f, -0.125f};
const Vec3 kBossBulletScale{1.5f, 1.5f, 0};

// Counts the timer down, and winds it up again when it has run out.
bool IsDue(float& timer, float elapsed, float period) {
    timer -= elapsed;
    if (timer > 0) {
        return false;
    }
    // What the timer ran over is dropped: at -0.1 it still gets the full period, so a long frame
    // gives one shot and no burst to catch up.
    timer = period;
    return true;
}

Object* FindShip() {
    return Engine::World::Current().FindByTag(kPlayerShipTag);
}

}  // namespace

REGISTER_COMPONENT(EnemyWeapon);
REGISTER_COMPONENT(EnemyOrbWeapon);
REGISTER_COMPONENT(BossEnemyWeapon);

void EnemyWeapon::Describe(Schema<EnemyWeapon>& schema) {
    schema.Base<Pausable>()
        .Field("attackInterval", &EnemyWeapon::_attackInterval)
        .Field("bulletCount", &EnemyWeapon::_bulletCount)
        .Field("multishotOffsetAngle", &EnemyWeapon::_multishotOffsetAngle);
}

void EnemyWeapon::FirstFrame() {
    ListenFor(Message::kPlayerDied, {this, &EnemyWeapon::OnPlayerDied});
}

void EnemyWeapon::EachFrame() {
    if (InLimbo(Owner())) {
        return;
    }
    // With an interval of 2 and a modifier of 0.5, shots come 4 seconds apart. The timer is asked
    // first, so it also winds up while there is no pool.
    if (IsDue(_cooldownTimer, Engine::Time::Delta() * EnemyBase::RateOfFireModifier(), _attackInterval) &&
        _bulletPool) {
        for (int i = 0; i < _bulletCount; ++i) {
            Fire(i);
        }
    }
}

void EnemyWeapon::Fire(int index) {
    PoolEntity* entity = _bulletPool->SpawnAt(Owner().Position(), Owner().Rotation());
    if (!entity) {
        return;
    }
    Object& bullet = entity->GetObject();
    if (auto* homing = bullet.Get<EnemyHomingBullet>()) {
        // Centres the row on the gun: three bullets get places -1, 0 and 1, and two get -0.5 and
        // 0.5.
        const float placeInRow = static_cast<float>(2 * index - _bulletCount + 1) / 2;
        Move(bullet, Engine::Rotated({kBulletOffset.x * placeInRow, kBulletOffset.y}, Owner().Angle()));
        if (_player) {
            homing->SetDirection(_player->Position2D() - bullet.Position2D());
        }
    } else {
        Move(bullet, {0, kBulletOffset.y});
    }
    // Three bullets get -1, 0 and 1, which at 30 degrees makes a fan of -30, 0 and 30. For a
    // homing bullet this changes only how it looks, since it flies by its stored direction.
    const int placeInFan = index - _bulletCount / 2;
    Turn(bullet, _multishotOffsetAngle * static_cast<float>(placeInFan));
}

void EnemyOrbWeapon::Describe(Schema<EnemyOrbWeapon>& schema) {
    schema.Base<Pausable>()
        .Field("hardPoints", &EnemyOrbWeapon::_hardPoints)
        .Field("shotPool", &EnemyOrbWeapon::_shotPool)
        .Field("fireSounds", &EnemyOrbWeapon::_fireSounds)
        .Field("fireDelay", &EnemyOrbWeapon::_fireDelay)
        .Field("fireRateAccelFactor", &EnemyOrbWeapon::_fireRateAccelFactor);
}

void EnemyOrbWeapon::FirstFrame() {
    ListenFor(Message::kStartLevel, {this, &EnemyOrbWeapon::OnResetWeapon});
    ListenFor(Message::kAddSpawn, {this, &EnemyOrbWeapon::OnIncreaseRateOfFire});
}

void EnemyOrbWeapon::EachFrame() {
    // The period is read only when the timer is wound up, so a faster rate counts from the next
    // shot on. After two calls for help it is 0.5 * 0.93 * 0.93, about 0.43 seconds. The ship is
    // looked up last, only when a shot is due.
    if (!IsDue(_cooldownTimer, Engine::Time::Delta(), _fireDelay * _fireRateModifier) || !_shotPool || !FindShip()) {
        return;
    }
    for (const auto& hardPoint : _hardPoints) {
        _shotPool->SpawnAt(hardPoint->Position(), hardPoint->Rotation());
    }
    PlayRandomSound(_fireSounds, Owner());
}

void BossEnemyWeapon::Describe(Schema<BossEnemyWeapon>& schema) {
    schema.Base<Pausable>()
        .Field("standardBullet", &BossEnemyWeapon::_standardBullet)
        .Field("homingBullet", &BossEnemyWeapon::_homingBullet)
        .Field("standardAttackRate", &BossEnemyWeapon::_standardAttackRate)
        .Field("homingAttackRate", &BossEnemyWeapon::_homingAttackRate)
        .Field("bulletOffsets", &BossEnemyWeapon::_bulletOffsets);
}

void BossEnemyWeapon::FirstFrame() {
    _standardAttackRate *= 2;
    _standardCooldownTimer = _standardAttackRate;
}

void BossEnemyWeapon::EachFrame() {
    if (IsDue(_standardCooldownTimer, Engine::Time::Delta(), _standardAttackRate)) {
        Fire(*_standardBullet, _bulletOffsets[_nextMuzzle]);
        _nextMuzzle = (_nextMuzzle + 1) % _bulletOffsets.size();
    }
    // The timer is wound up before the ship is looked for, so a shot with no ship to aim at is
    // skipped, not saved up.
    if (IsDue(_homingCooldownTimer, Engine::Time::Delta(), _homingAttackRate)) {
        if (const Object* ship = FindShip()) {
            Object& bullet = Fire(*_homingBullet, _bulletOffsets[0]);
            // The homing template has to carry an EnemyHomingBullet.
            bullet.Require<EnemyHomingBullet>().SetDirection(ship->Position2D() - bullet.Position2D());
        }
    }
}

Object& BossEnemyWeapon::Fire(const Object& bullet, Vec3 muzzle) {
    Object& copy = Engine::Instantiate(bullet);
    copy.MoveToScene(*Owner().GetScene());
    // The muzzle is given in the boss's own axes, so it is turned with the boss before it is
    // added.
    copy.SetPosition(Owner().Position() + Owner().Rotation() * muzzle);
    copy.SetRotation(Owner().Rotation());
    copy.SetLocalScale(kBossBulletScale);
    copy.SetLayer(Owner().GetLayer());
    return copy;
}

}  // namespace VozarIzudo
