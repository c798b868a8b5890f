/*
 * Runs one level as a timer that feeds the spawn lines, with messages that can change it on the
 * way. StartLevel must come first, since it subscribes the handlers and clears the timer, the
 * abort flag and each line's state. UpdateLevel is then called again and again and only reports
 * the end; its caller must answer with EndLevel, which unsubscribes. The handlers for aborting and
 * for switching spawners just set flags that the next UpdateLevel reads, while the power-up
 * handler spawns at once.
 */
#include "games/shooter/levels/level_behavior.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace VozarIzudo {

REGISTER_COMPONENT(LevelBehavior);

void LevelBehavior::SpawnBehavior::Describe(Schema<SpawnBehavior>& schema) {
    // The first five fields stand in the order of a script row; `state` is left out because
    // StartLevel fills it.
    schema.Field("spawner", &SpawnBehavior::spawner)
        .Field("startTime", &SpawnBehavior::startTime)
        .Field("spawnTarget", &SpawnBehavior::spawnTarget)
        .Field("spawnPos", &SpawnBehavior::spawnPos)
        .Field("spawnInStrategy", &SpawnBehavior::spawnInStrategy)
        .Field("isActive", &SpawnBehavior::isActive);
}

void LevelBehavior::PowerUpDistribution::Describe(Schema<PowerUpDistribution>& schema) {
    schema.Field("pool", &PowerUpDistribution::pool).Field("weight", &PowerUpDistribution::weight);
}

void LevelBehavior::Describe(Schema<LevelBehavior>& schema) {
    schema.Base<Pausable>()
        .Field("levelDuration", &LevelBehavior::_levelDuration)
        .Field("spawners", &LevelBehavior::_spawners)
        .Field("powerUps", &LevelBehavior::_powerUps)
        .Field("wantsPlayerSave", &LevelBehavior::_wantsPlayerSave)
        .Field("soundEventOnEnter", &LevelBehavior::_soundEventOnEnter)
        .Field("soundEventOnExit", &LevelBehavior::_soundEventOnExit);
}

void LevelBehavior::StartLevel() {
    ApplyToHandlers(&ListenFor);
    _levelTimer = 0;
    _levelAborted = false;
    Engine::PostSound(_soundEventOnEnter, Owner());
    for (SpawnBehavior& line : _spawners) {
        // A fresh state drops the count of an earlier run, so a level restarted after a continue
        // spawns its full number again.
        line.state = {.spawnInStrategy = line.spawnInStrategy};
        line.spawner->StartLevel();
    }
    Broadcast(Message::kStartedLevel, this);
}

void LevelBehavior::EndLevel() {
    ApplyToHandlers(&UnlistenFor);
    for (const SpawnBehavior& line : _spawners) {
        line.spawner->EndLevel();
    }
    Engine::PostSound(_soundEventOnExit, Owner());
    Broadcast(Message::kEndedLevel, this);
}

bool LevelBehavior::UpdateLevel() {
    if (!Paused()) {
        _levelTimer += Engine::Time::Delta();
        for (SpawnBehavior& line : _spawners) {
            // A line with a target of 3 is served until its state counts 3 spawned; one with a
            // target of 0 is not served at all.
            const bool wantsMore = line.spawnTarget < 0 || line.state.spawned < line.spawnTarget;
            if (wantsMore && line.isActive && _levelTimer > line.startTime) {
                line.spawner->UpdateSpawn((line.spawnPos ? *line.spawnPos : Owner()).Position(), line.state);
            }
        }
    }
    // An abort ends the level even in a pause, when the timer stands still. A duration of 0 ends
    // it at its first update.
    return _levelAborted || (_levelDuration >= 0 && _levelTimer >= _levelDuration);
}

// Listening and unlistening share this one list, so a handler added here is also removed by
// EndLevel.
void LevelBehavior::ApplyToHandlers(Listen listen) {
    listen(Message::kAbortLevel, {this, &LevelBehavior::OnLevelAborted});
    listen(Message::kSpawnSinglePowerup, {this, &LevelBehavior::OnSpawnSinglePowerup});
    listen(Message::kActivateSpawner, {this, &LevelBehavior::OnActivateSpawner});
    listen(Message::kDeactivateSpawner, {this, &LevelBehavior::OnDeactivateSpawner});
}

void LevelBehavior::OnSpawnSinglePowerup(Object* site) {
    ComponentPool* pool = site ? PickPowerUp() : nullptr;
    if (auto* powerUp = pool ? pool->Spawn<SpawnedEntity>(true) : nullptr) {
        powerUp->SetSpawnPosition(WorldToViewport(site->Position2D()), SpawnInStrategy::InBounds);
    }
}

void LevelBehavior::SetLineActive(const SpawnerBase* spawner, bool active) {
    // Only the first line with this spawner changes, and a spawner that is not in the script
    // changes nothing.
    const auto line =
        std::find_if(_spawners.begin(), _spawners.end(), [&](auto& each) { return each.spawner == spawner; });
    if (line != _spawners.end()) {
        line->isActive = active;
    }
}

// A weighted draw: with weights 1 and 3 and a random value of 0.5, `drawn` is 2, which is past the
// first sum of 1 but within the second of 4, so the second pool wins. An empty list gives null.
ComponentPool* LevelBehavior::PickPowerUp() const {
    float total = 0;
    for (const PowerUpDistribution& entry : _powerUps) {
        total += entry.weight;
    }
    const float drawn = Engine::Random::Value() * total;
    float sum = 0;
    for (const PowerUpDistribution& entry : _powerUps) {
        sum += entry.weight;
        if (drawn <= sum) {
            return entry.pool.Get();
        }
    }
    return nullptr;
}

}  // namespace VozarIzudo
