#pragma once

#include <array>
#include <vector>

#include "games/shooter/context.h"

namespace VozarIzudo {

// An enemy's gun: fires a fan of bullets along its facing, the first at once. Homing bullets are aimed at the ship.
class EnemyWeapon final : public Pausable {
public:
    static void Describe(Schema<EnemyWeapon>& schema);

    // Without a pool it does not fire.
    void SetBulletPool(ComponentPool* pool) { _bulletPool = pool; }
    void SetPlayer(Object* player) { _player = player; }
    void ResetCooldown() { _cooldownTimer = 0; }

private:
    void FirstFrame() override;
    void EachFrame() override;
    void OnPlayerDied() { _player = nullptr; }
    void Fire(int index);

    float _attackInterval = 2;
    int _bulletCount = 1;
    float _multishotOffsetAngle = 30;

    Ref<ComponentPool> _bulletPool;
    Ref<Object> _player;
    float _cooldownTimer = 0;
};

// Fires a shot from each of its hard points, all at once, for as long as there is a ship. It fires faster each time
// that the boss calls for help.
class EnemyOrbWeapon final : public Pausable {
public:
    static void Describe(Schema<EnemyOrbWeapon>& schema);

    void SetShotPool(ComponentPool* pool) { _shotPool = pool; }
    void OnResetWeapon() { _fireRateModifier = 1; }

private:
    void FirstFrame() override;
    void EachFrame() override;
    void OnIncreaseRateOfFire() { _fireRateModifier *= _fireRateAccelFactor; }

    std::vector<Ref<Object>> _hardPoints;
    Ref<ComponentPool> _shotPool;
    Sounds _fireSounds;
    float _fireDelay = 0.5f;

    // What each call for help leaves of the delay.
    float _fireRateAccelFactor = 0.93f;

    float _fireRateModifier = 1;
    float _cooldownTimer = 0;
};

// Fires copies of two templates, with no pool: plain bullets from three muzzles in turn, and homing ones from the
// first.
class BossEnemyWeapon final : public Pausable {
public:
    static void Describe(Schema<BossEnemyWeapon>& schema);

private:
    void FirstFrame() override;
    void EachFrame() override;
    Object& Fire(const Object& bullet, Vec3 muzzle);

    Ref<Object> _standardBullet;
    Ref<Object> _homingBullet;

    // Seconds between shots; the first counts double.
    float _standardAttackRate = 0.5f;
    float _homingAttackRate = 2;
    std::array<Vec3, 3> _bulletOffsets;

    size_t _nextMuzzle = 0;
    float _standardCooldownTimer = 0;
    float _homingCooldownTimer = 2;
};

}  // namespace VozarIzudo
