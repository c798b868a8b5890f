#pragma once

#include <array>
#include <vector>

#include "games/shooter/context.h"

namespace VozarIzudo {

// The ship's guns and mines. The guns stand on one of two ladders of four levels: a power-up of their own ladder takes
// them a level up, and one of the other takes them across.
class ShipWeapons final : public Engine::Component {
public:
    static constexpr int kTopLevel = 3;

    enum class Ladder { Intensity, Spread };

    struct FitOut {
        bool operator==(const FitOut&) const = default;

        Ladder ladder = Ladder::Intensity;
        int shotPower = 0;
        bool hasMines = false;
    };

    static void Describe(Schema<ShipWeapons>& schema);

    const FitOut& GetFitOut() const { return _fitOut; }

    // Mines come at their longest interval.
    void SetFitOut(const FitOut& fitOut);

    bool IsWeaponActive() const { return _weaponActive; }
    void SetWeaponActive(bool active) { _weaponActive = active; }
    ComponentPool* NormalBullets() const { return _poolBlueBullets.Get(); }

    // Fires a volley if one is due.
    void RunFiringClock();

    void UpgradeMissileIntensity() { Upgrade(Ladder::Intensity); }
    void UpgradeMissileSpread() { Upgrade(Ladder::Spread); }

    // Each further one drops them sooner.
    void EquipMines();

    // Gives up the mines or a level. False if there was nothing to lose.
    bool LoseSomething();

private:
    // The fire points of each level.
    using Patterns = std::array<std::vector<Ref<Object>>, kTopLevel + 1>;

    void Upgrade(Ladder ladder);
    void FireWeapon();

    Patterns _intenseWeapons;
    Patterns _spreadWeapons;
    Ref<ComponentPool> _poolBlueBullets;

    // For the top of the intensity ladder.
    Ref<ComponentPool> _poolBigBlueBullets;
    Ref<ComponentPool> _minePool;
    Sounds _laserSound;
    Sounds _bigLaserSound;

    // Volleys a second, and the factor on that for bullets tagged "big".
    float _fireRate = 6;
    float _slowBulletRateModifier = 0.5f;

    // In volleys.
    int _maxMineDeployInterval = 5;
    int _minMineDeployInterval = 3;

    FitOut _fitOut;
    double _timeToFire = 0;
    int _mineInterval = 0;
    int _shotsSinceLastMine = 0;
    bool _lastBulletWasBig = false;
    bool _weaponActive = false;
};

}  // namespace VozarIzudo
