/*
 * Runs a boss level: one boss from the pool, then helpers from a list, woken in order as messages
 * ask for them. StartLevel and EndLevel frame the time in which it listens, and Reset puts the
 * level back to its start at both ends and on an abort.
 */
#include "games/shooter/spawners/spawner_boss.h"

#include "games/shooter/actors/boss.h"

namespace VozarIzudo {

REGISTER_COMPONENT(SpawnerBoss);

void SpawnerBoss::Describe(Schema<SpawnerBoss>& schema) {
    schema.Base<SpawnerBase>().Field("extraSpawns", &SpawnerBoss::_extraSpawns);
}

void SpawnerBoss::StartLevel() {
    Owner().SetActive(true);
    Reset();
    ListenFor(Message::kAddSpawn, {this, &SpawnerBoss::OnAddSpawn});
    ListenFor(Message::kAbortLevel, {this, &SpawnerBoss::Reset});
}

void SpawnerBoss::EndLevel() {
    // These have to match the calls in StartLevel, or the spawner would go on answering messages
    // after its level.
    UnlistenFor(Message::kAddSpawn, {this, &SpawnerBoss::OnAddSpawn});
    UnlistenFor(Message::kAbortLevel, {this, &SpawnerBoss::Reset});
    Reset();
    SpawnerBase::EndLevel();
}

void SpawnerBoss::UpdateSpawn(Vec3 /*position*/, SpawnState& state) {
    // The flag and not the state guards against a second boss, so only Reset allows another.
    if (!std::exchange(_spawned, true)) {
        Spawn(state.spawnInStrategy);
        Owner().SetActive(false);
        state.spawned = 1;
    }
}

Vec2 SpawnerBoss::GetSpawnPosition(SpawnInStrategy /*strategy*/) const {
    return EnemyBoss::kRestingPoint;
}

void SpawnerBoss::Reset() {
    // This goes through the whole list, including helpers that were not yet called.
    for (const auto& spawner : _extraSpawns) {
        spawner->EndLevel();
        Broadcast(Message::kDeactivateSpawner, spawner);
    }
    _spawnsAdded = 0;
    _spawned = false;
}

void SpawnerBoss::OnAddSpawn() {
    // The count doubles as the index of the next helper; once the list is used up, further calls
    // do nothing.
    if (_spawnsAdded < _extraSpawns.size()) {
        Broadcast(Message::kActivateSpawner, _extraSpawns[_spawnsAdded++]);
    }
}

}  // namespace VozarIzudo
