#pragma once

#include <vector>

#include "games/shooter/spawners/spawner_base.h"

namespace VozarIzudo {

// Spawns the boss once, and switches on one more of the level's `extraSpawns` each time the boss calls for help.
class SpawnerBoss final : public SpawnerBase {
public:
    static void Describe(Schema<SpawnerBoss>& schema);

    void StartLevel() override;
    void EndLevel() override;
    void UpdateSpawn(Vec3 position, SpawnState& state) override;

private:
    Vec2 GetSpawnPosition(SpawnInStrategy strategy) const override;
    void Reset();
    void OnAddSpawn();

    std::vector<Ref<SpawnerBase>> _extraSpawns;
    size_t _spawnsAdded = 0;
    bool _spawned = false;
};

}  // namespace VozarIzudo
