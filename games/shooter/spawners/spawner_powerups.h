#pragma once

#include <vector>

#include "games/shooter/actors/power_up_control.h"
#include "games/shooter/spawners/spawner_base.h"

namespace VozarIzudo {

// Drops power-ups when the bus asks for them, never on a level's clock. The last pool of a list is never picked unless
// it is the only one.
class SpawnerPowerups final : public SpawnerBase {
public:
    static void Describe(Schema<SpawnerPowerups>& schema);

    void UpdateSpawn(Vec3 /*position*/, SpawnState& state) override { state.spawned = 0; }
    bool CanSpawn() const override;

private:
    using Pools = std::vector<Ref<ComponentPool>>;

    void FirstFrame() override;

    // One of the options or refits.
    void OnSpawnReward();

    // Singles come left, middle and right in turn.
    void OnSpawnSingle(ComponentPool* pool);

    // A row of up to three, of which the player can take one: an option, a refit and an upgrade.
    void OnSpawnLinked(int count);
    void OnFinalCoreDestroyed();
    void OnCollected(PowerUpControl* powerUp);

    // The upgrade of the pool tagged "PowerUpArc", where the object is.
    void OnSpawnArc(Object* site);

    Pools _options;
    Pools _refits;
    Pools _upgrades;
    std::vector<Ref<PowerUpControl>> _linkedPowerups;
    size_t _nextColumn = 0;
};

}  // namespace VozarIzudo
