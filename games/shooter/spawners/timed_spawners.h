#pragma once

#include <vector>

#include "games/shooter/context.h"

namespace VozarIzudo {

// Spawns on a timer of its own, through pauses too, from the moment that it is given a rate. Each call of SetSpawnRate
// starts another chain of spawns.
class TimedSpawner : public Engine::Component {
public:
    static void Describe(Schema<TimedSpawner>& schema);

    // The longest wait between two spawns; 0 ends the chains.
    void SetSpawnRate(float maxSeconds);
    void ScheduleNextSpawn();
    void SpawnAndSchedule();

    // Takes a second off a rate that is above one.
    virtual void IncreaseSpawnRate();
    void Unschedule() { CancelAllCalls(); }

protected:
    explicit TimedSpawner(float maxSpawnRateInSeconds = 0) : _maxSpawnRateInSeconds(maxSpawnRateInSeconds) {}

    virtual float NextDelay(float maxSeconds) const;
    virtual void SpawnRandom() = 0;

private:
    float _maxSpawnRateInSeconds;
};

// Sends unarmed enemies in at the top or the bottom, each as it prefers.
class EnemySpawner final : public TimedSpawner {
public:
    static void Describe(Schema<EnemySpawner>& schema);

private:
    void SpawnRandom() override;

    std::vector<Ref<ComponentPool>> _enemyShips;
    Ref<Object> _player;
    Ref<Object> _movingTargetTop;
    Ref<Object> _movingTargetBottom;
};

// Drops hazards from the top edge, while its pool has any.
class HazardSpawner final : public TimedSpawner {
public:
    static void Describe(Schema<HazardSpawner>& schema);

    HazardSpawner() : TimedSpawner(10) {}

    void IncreaseSpawnRate() override {}

private:
    void SpawnRandom() override;

    Ref<ComponentPool> _hazardPool;
    float _minVelocity = 2;
    float _maxVelocity = 5;
};

// Drops copies of power-up templates, with no pool, from the top edge.
class PowerUpSpawner final : public TimedSpawner {
public:
    static void Describe(Schema<PowerUpSpawner>& schema);

    void SpawnPowerUpAtCoordinates(Vec2 position);

private:
    float NextDelay(float maxSeconds) const override;
    void SpawnRandom() override;

    std::vector<Ref<Object>> _powerUps;
};

}  // namespace VozarIzudo
