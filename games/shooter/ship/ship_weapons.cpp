/*
 * Keeps the ship's firing clock and turns each volley that falls due into bullets, a sound and,
 * every few volleys, a mine. The fit-out picks the fire points and the bullet pool, while the
 * power-ups and losses change that fit-out between volleys. What the last bullet was feeds back
 * into the clock, so a big one delays the volley after it.
 */
#include "games/shooter/ship/ship_weapons.h"

#include "engine/core/random.h"

namespace VozarIzudo {
namespace {

// Keeps rounding from putting off by a frame a volley that is due exactly on one.
constexpr double kClockSlackSeconds = 0.001;

}  // namespace

REGISTER_COMPONENT(ShipWeapons);

void ShipWeapons::Describe(Schema<ShipWeapons>& schema) {
    schema.Field("intenseWeapons", &ShipWeapons::_intenseWeapons)
        .Field("spreadWeapons", &ShipWeapons::_spreadWeapons)
        .Field("poolBlueBullets", &ShipWeapons::_poolBlueBullets)
        .Field("poolBigBlueBullets", &ShipWeapons::_poolBigBlueBullets)
        .Field("minePool", &ShipWeapons::_minePool)
        .Field("laserSound", &ShipWeapons::_laserSound)
        .Field("bigLaserSound", &ShipWeapons::_bigLaserSound)
        .Field("fireRate", &ShipWeapons::_fireRate)
        .Field("slowBulletRateModifier", &ShipWeapons::_slowBulletRateModifier)
        .Field("maxMineDeployInterval", &ShipWeapons::_maxMineDeployInterval)
        .Field("minMineDeployInterval", &ShipWeapons::_minMineDeployInterval)
        .Operation("UpgradeMissileIntensity", &ShipWeapons::UpgradeMissileIntensity)
        .Operation("UpgradeMissileSpread", &ShipWeapons::UpgradeMissileSpread)
        .Operation("EquipMines", &ShipWeapons::EquipMines);
}

void ShipWeapons::SetFitOut(const FitOut& fitOut) {
    _fitOut = fitOut;
    _mineInterval = _maxMineDeployInterval;
    _shotsSinceLastMine = 0;
    _lastBulletWasBig = false;
}

void ShipWeapons::RunFiringClock() {
    // The next time is counted from now and not from the time that was due, so a late frame is not
    // made up for with extra volleys. The clock also runs while the weapon is off. At 6 volleys a
    // second the wait is about 0.167 s, and after a big bullet, with a factor of 0.5, about 0.333
    // s.
    if (const double now = Engine::Time::Now(); now + kClockSlackSeconds > _timeToFire) {
        _timeToFire = now + 1 / (_fireRate * (_lastBulletWasBig ? _slowBulletRateModifier : 1));
        FireWeapon();
    }
}

void ShipWeapons::EquipMines() {
    // This must read hasMines before the next line sets it. With limits of 5 and 3, the first
    // pick-up gives 5, the second 4, the third 3, and later ones stay at 3.
    _mineInterval = _fitOut.hasMines ? std::max(_mineInterval - 1, _minMineDeployInterval) : _maxMineDeployInterval;
    _fitOut.hasMines = true;
    _shotsSinceLastMine = 0;
}

bool ShipWeapons::LoseSomething() {
    // The interval can stay as it is when the mines go, because EquipMines starts again from the
    // longest one when there are none.
    if (_fitOut.hasMines && Engine::Random::Value() < 0.5f) {
        _fitOut.hasMines = false;
        return true;
    }
    if (_fitOut.shotPower == 0) {
        return false;
    }
    --_fitOut.shotPower;
    return true;
}

// The two ladders share their foot, so from there either power-up is a step up.
void ShipWeapons::Upgrade(Ladder ladder) {
    // At Intensity level 2, a Spread power-up gives Spread level 2 and the next one level 3, where
    // it stops. At level 0 the same power-up gives Spread level 1.
    if (ladder == _fitOut.ladder || _fitOut.shotPower == 0) {
        _fitOut.shotPower = std::min(_fitOut.shotPower + 1, kTopLevel);
    }
    _fitOut.ladder = ladder;
}

void ShipWeapons::FireWeapon() {
    if (!_weaponActive) {
        return;
    }
    // The flag still tells of the volley before this one; the loop below sets it anew.
    PlayRandomSound(_lastBulletWasBig ? _bigLaserSound : _laserSound, Owner());

    const bool intense = _fitOut.ladder == Ladder::Intensity;
    ComponentPool& pool = intense && _fitOut.shotPower == kTopLevel ? *_poolBigBlueBullets : *_poolBlueBullets;
    // The level is used directly as an index, so it has to stay within 0 to kTopLevel. A point
    // whose bullet the pool can't supply is passed over and leaves the flag alone.
    for (const auto& point : (intense ? _intenseWeapons : _spreadWeapons)[static_cast<size_t>(_fitOut.shotPower)]) {
        if (const PoolEntity* bullet = pool.SpawnAt(point->Position(), point->Rotation())) {
            _lastBulletWasBig = TagContains(bullet->GetObject(), "big");
        }
    }
    // Volleys count only while there are mines. At an interval of 5, the fifth volley drops one
    // and the count starts over.
    if (_fitOut.hasMines && ++_shotsSinceLastMine >= _mineInterval) {
        _minePool->SpawnAt(Owner().Position(), Engine::AngleAxis(0, Engine::kForward));
        _shotsSinceLastMine = 0;
    }
}

}  // namespace VozarIzudo
