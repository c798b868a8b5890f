#pragma once

#include <vector>

#include "games/shooter/spawners/spawner_base.h"

namespace VozarIzudo {

// A stretch of the campaign: a timed script of spawns that ends after `levelDuration`, or never if that is negative.
class LevelBehavior : public Pausable {
public:
    // A line of the script, usually written as a row: [spawner, start time, count, place, strategy].
    struct SpawnBehavior {
        static void Describe(Schema<SpawnBehavior>& schema);

        Ref<SpawnerBase> spawner;
        float startTime = 0;

        // Negative for no limit.
        int spawnTarget = 0;

        // The level's own object if there is none.
        Ref<Object> spawnPos;
        SpawnInStrategy spawnInStrategy = SpawnInStrategy::OffTop;
        bool isActive = true;

        SpawnState state;
    };

    struct PowerUpDistribution {
        static void Describe(Schema<PowerUpDistribution>& schema);

        Ref<ComponentPool> pool;
        float weight = 1;
    };

    static void Describe(Schema<LevelBehavior>& schema);

    // Whether a continue comes back to it, with the fit-out that the ship had at its start.
    bool WantsPlayerSave() const { return _wantsPlayerSave; }

    // Of the targets since the kill counters were last reset, as it stood at this level's start; -1 if there were none.
    int KillPercent() const { return _killPercent; }
    void SetKillPercent(int percent) { _killPercent = percent; }

    virtual void StartLevel();
    virtual void EndLevel();

    // True once it is finished.
    virtual bool UpdateLevel();

private:
    using Listen = void (*)(std::string_view, const Switchboard::GenericHandler&);

    void ApplyToHandlers(Listen listen);
    void OnLevelAborted() { _levelAborted = true; }
    void OnActivateSpawner(SpawnerBase* spawner) { SetLineActive(spawner, true); }
    void OnDeactivateSpawner(SpawnerBase* spawner) { SetLineActive(spawner, false); }
    void OnSpawnSinglePowerup(Object* site);
    void SetLineActive(const SpawnerBase* spawner, bool active);
    ComponentPool* PickPowerUp() const;

    float _levelDuration = 30;
    std::vector<SpawnBehavior> _spawners;
    std::vector<PowerUpDistribution> _powerUps;
    bool _wantsPlayerSave = true;
    Engine::SoundEvent _soundEventOnEnter;
    Engine::SoundEvent _soundEventOnExit;

    float _levelTimer = 0;
    int _killPercent = 0;
    bool _levelAborted = false;
};

}  // namespace VozarIzudo
