#pragma once

#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// How far one line of a level's script has got. The spawner keeps nothing itself, so it can serve many lines.
struct SpawnState {
    SpawnInStrategy spawnInStrategy = SpawnInStrategy::OffTop;
    float spawnTimer = 0;
    int spawned = 0;
};

// Takes things from a pool for a level, places them and tells them how to move and what to fire. It moves its object
// about and deactivates it, so pools on that object need another spawn parent.
class SpawnerBase : public Pausable {
public:
    static void Describe(Schema<SpawnerBase>& schema);

    virtual void StartLevel();
    virtual void EndLevel() { Owner().SetActive(false); }
    void StopSpawning() { EndLevel(); }

    // Each frame while the line is due: spawns at once, and then at random intervals.
    virtual void UpdateSpawn(Vec3 position, SpawnState& state);

    // Null if the pool has none to give.
    PoolEntity* Spawn(SpawnInStrategy strategy);
    virtual bool CanSpawn() const { return _spawnSource && _spawnSource->CanSpawn(); }

protected:
    // In the viewport.
    virtual Vec2 GetSpawnPosition(SpawnInStrategy /*strategy*/) const { return WorldToViewport(Owner().Position2D()); }

private:
    void ComputeNextSpawnTime(SpawnState& state) const;

    Ref<ComponentPool> _spawnSource;
    float _minSpawnTime = 1;
    float _maxSpawnTime = 10;
    float _minSpawnedSpeed = 1;
    float _maxSpawnedSpeed = 4;
    float _headingAngle = 180;
    float _facingOverride = 0;
    bool _forceSpawnSuccess = true;
    bool _countSpawnsAsTargets = true;
    Ref<ComponentPool> _shotPool;
    Ref<ComponentPool> _secondaryShotPool;
    Ref<Object> _player;
    Ref<Object> _moveTarget;
};

// Spawns anywhere along a stretch of the edge that the line names, whatever position the line gives.
class SpawnerRandomPosition : public SpawnerBase {
public:
    static void Describe(Schema<SpawnerRandomPosition>& schema);

private:
    Vec2 GetSpawnPosition(SpawnInStrategy strategy) const override;

    float _minNormalSpawnCoord = 0;
    float _maxNormalSpawnCoord = 1;
};

// Marks a place for levels to spawn at.
class SpawnSite final : public Engine::Component {};

}  // namespace VozarIzudo
