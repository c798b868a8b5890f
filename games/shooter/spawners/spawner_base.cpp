/*
 * Takes entities from a pool at random intervals, and hands each one its place, speeds, targets
 * and shot pools. UpdateSpawn is the timed way in and keeps its progress in the caller's
 * SpawnState; Spawn does the work and can also be called directly. Subclasses mostly change where
 * things appear, by overriding GetSpawnPosition, which Spawn asks for each entity.
 */
#include "games/shooter/spawners/spawner_base.h"

#include "engine/core/random.h"

namespace VozarIzudo {

REGISTER_COMPONENT(SpawnerBase);
REGISTER_COMPONENT(SpawnerRandomPosition);
REGISTER_COMPONENT(SpawnSite);

void SpawnerBase::Describe(Schema<SpawnerBase>& schema) {
    schema.Base<Pausable>()
        .Field("spawnSource", &SpawnerBase::_spawnSource)
        .Field("minSpawnTime", &SpawnerBase::_minSpawnTime)
        .Field("maxSpawnTime", &SpawnerBase::_maxSpawnTime)
        .Field("minSpawnedSpeed", &SpawnerBase::_minSpawnedSpeed)
        .Field("maxSpawnedSpeed", &SpawnerBase::_maxSpawnedSpeed)
        .Field("headingAngle", &SpawnerBase::_headingAngle)
        .Field("facingOverride", &SpawnerBase::_facingOverride)
        .Field("forceSpawnSuccess", &SpawnerBase::_forceSpawnSuccess)
        .Field("countSpawnsAsTargets", &SpawnerBase::_countSpawnsAsTargets)
        .Field("shotPool", &SpawnerBase::_shotPool)
        .Field("secondaryShotPool", &SpawnerBase::_secondaryShotPool)
        .Field("player", &SpawnerBase::_player)
        .Field("moveTarget", &SpawnerBase::_moveTarget);
}

void SpawnerBase::StartLevel() {
    // Readies the pools on this very object; the shot pools are set up here only if they sit on it
    // too.
    for (auto* pool : Owner().GetAll<ComponentPool>()) {
        pool->Initialize();
    }
}

void SpawnerBase::UpdateSpawn(Vec3 position, SpawnState& state) {
    // A pause leaves the timer as it was, so the rest of the wait is still to come afterwards.
    if (Paused()) {
        return;
    }
    // The first spawn of a line ignores the timer, and wakes the object that EndLevel may have put
    // to sleep.
    if (state.spawned == 0) {
        Owner().SetActive(true);
    } else if (state.spawnTimer -= Engine::Time::Delta(); state.spawnTimer >= 0) {
        return;
    }
    // The object has to move before the spawn, because the default GetSpawnPosition reads the
    // place from it.
    Owner().SetPosition(position);
    Spawn(state.spawnInStrategy);
    ComputeNextSpawnTime(state);
    ++state.spawned;
}

void SpawnerBase::ComputeNextSpawnTime(SpawnState& state) const {
    // Adding keeps the overshoot: a timer at -0.02 that draws 3 s waits 2.98 s, so late frames
    // don't stretch the average interval.
    state.spawnTimer += Engine::Random::Range(_minSpawnTime, _maxSpawnTime);
}

PoolEntity* SpawnerBase::Spawn(SpawnInStrategy strategy) {
    PoolEntity* entity = _spawnSource->Spawn(_forceSpawnSuccess);
    // A null from the pool fails this cast as well. An entity of another type is returned as it
    // came, with no place or targets set.
    if (auto* spawned = dynamic_cast<SpawnedEntity*>(entity)) {
        spawned->SetSpawnPosition(GetSpawnPosition(strategy), strategy);
        spawned->SetSpawnSpeedRange({_minSpawnedSpeed, _maxSpawnedSpeed, _headingAngle, _facingOverride});
        spawned->SetTargets(_player.Get(), _moveTarget.Get());
        spawned->SetShotPool(_shotPool.Get());
        spawned->SetSecondaryShotPool(_secondaryShotPool.Get());
        spawned->SetCountsAsTarget(_countSpawnsAsTargets);
        // This comes last, so that the entity hears of its spawn with everything above already in
        // place.
        spawned->NotifySpawn();
    }
    return entity;
}

void SpawnerRandomPosition::Describe(Schema<SpawnerRandomPosition>& schema) {
    schema.Base<SpawnerBase>()
        .Field("minNormalSpawnCoord", &SpawnerRandomPosition::_minNormalSpawnCoord)
        .Field("maxNormalSpawnCoord", &SpawnerRandomPosition::_maxNormalSpawnCoord);
}

Vec2 SpawnerRandomPosition::GetSpawnPosition(SpawnInStrategy strategy) const {
    // With limits of 0.2 and 0.8, OffTop gives an x between them and a y of 1, while OffLeft gives
    // an x of 0 and a y between them.
    const float along = Engine::Random::Range(_minNormalSpawnCoord, _maxNormalSpawnCoord);
    switch (strategy) {
        case SpawnInStrategy::OffTop:
            return {along, 1};
        case SpawnInStrategy::OffRight:
            return {1, along};
        case SpawnInStrategy::OffBottom:
            return {along, 0};
        case SpawnInStrategy::OffLeft:
            return {0, along};
        case SpawnInStrategy::InBounds:
            break;
    }
    // In bounds, the height is a second draw of its own from the same limits, so the points fill a
    // square of the viewport and not a diagonal.
    return {along, Engine::Random::Range(_minNormalSpawnCoord, _maxNormalSpawnCoord)};
}

}  // namespace VozarIzudo
