/*
 * Spawns enemies, hazards and power-ups through chains of delayed calls. Setting a rate schedules
 * SpawnAndSchedule after a random delay, and that spawns one thing and schedules itself again
 * until the rate is 0 or the calls are cancelled. The subclasses supply what is spawned, and one
 * of them its own delay. The rate is read anew at each scheduling, so a change affects the
 * following waits but not one already running.
 */
#include "games/shooter/spawners/timed_spawners.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "games/shooter/actors/enemy_base.h"
#include "games/shooter/actors/enemy_movement.h"
#include "games/shooter/backdrop/movers.h"

namespace VozarIzudo {

namespace Random = Engine::Random;

REGISTER_COMPONENT(EnemySpawner);
REGISTER_COMPONENT(HazardSpawner);
REGISTER_COMPONENT(PowerUpSpawner);

void TimedSpawner::Describe(Schema<TimedSpawner>& schema) {
    schema.Field("maxSpawnRateInSeconds", &TimedSpawner::_maxSpawnRateInSeconds)
        .Operation("SetSpawnRate", &TimedSpawner::SetSpawnRate)
        .Operation("IncreaseSpawnRate", &TimedSpawner::IncreaseSpawnRate);
}

void TimedSpawner::SetSpawnRate(float maxSeconds) {
    _maxSpawnRateInSeconds = maxSeconds;
    ScheduleNextSpawn();
}

void TimedSpawner::ScheduleNextSpawn() {
    // At 0 nothing new is scheduled, but a call that is already waiting still comes and spawns
    // once more. Unschedule is the way to stop at once.
    if (_maxSpawnRateInSeconds > 0) {
        CallLater(NextDelay(_maxSpawnRateInSeconds), &TimedSpawner::SpawnAndSchedule);
    }
}

void TimedSpawner::IncreaseSpawnRate() {
    if (_maxSpawnRateInSeconds > 1) {
        _maxSpawnRateInSeconds -= 1;
    }
    // From 10 the rate goes to 9, 8 and on down to 1, the shortest wait that NextDelay draws.
    // There the pending calls of this method are cancelled, while the chain of spawns goes on.
    if (_maxSpawnRateInSeconds == 1) {
        CancelCalls(&TimedSpawner::IncreaseSpawnRate);
    }
}

float TimedSpawner::NextDelay(float maxSeconds) const {
    // A rate of 10 gives waits of 1 to 10 s, so a higher rate means fewer spawns.
    return Random::Range(1.0f, maxSeconds);
}

void TimedSpawner::SpawnAndSchedule() {
    // When called directly and not by the timer, this spawns at once and also starts a chain if
    // the rate is above 0.
    SpawnRandom();
    ScheduleNextSpawn();
}

void EnemySpawner::Describe(Schema<EnemySpawner>& schema) {
    // The operations below are further names for the base's methods, so ScheduleEnemySpawner does
    // the same as SetSpawnRate.
    schema.Base<TimedSpawner>()
        .Field("enemyShips", &EnemySpawner::_enemyShips)
        .Field("player", &EnemySpawner::_player)
        .Field("movingTargetTop", &EnemySpawner::_movingTargetTop)
        .Field("movingTargetBottom", &EnemySpawner::_movingTargetBottom)
        .Operation("ScheduleEnemySpawner", &TimedSpawner::SetSpawnRate)
        .Operation("ScheduleNextEnemySpawn", &TimedSpawner::ScheduleNextSpawn)
        .Operation("SpawnRandomEnemy", &TimedSpawner::SpawnAndSchedule)
        .Operation("UnscheduleEnemySpawner", &TimedSpawner::Unschedule);
}

void EnemySpawner::SpawnRandom() {
    // The list has to hold at least one pool, as the pick is used straight away.
    auto* enemy = Random::Pick(_enemyShips)->Spawn<EnemyBase>(true);
    if (!enemy) {
        return;
    }
    const bool fromTop = enemy->WantsTopSpawn();
    // Enemies enter in the middle half of the width, on the top edge at a height of 1 or the
    // bottom edge at 0.
    enemy->Owner().SetPosition({ViewportToWorld({Random::Range(0.25f, 0.75f), fromTop ? 1 : 0}), 0});
    if (auto* movement = enemy->Owner().Get<EnemyMovement>()) {
        // The target is at the opposite edge, which leads the enemy across the view.
        movement->SetTargets(_player.Get(), (fromTop ? _movingTargetBottom : _movingTargetTop).Get());
    }
}

void HazardSpawner::Describe(Schema<HazardSpawner>& schema) {
    schema.Base<TimedSpawner>()
        .Field("hazardPool", &HazardSpawner::_hazardPool)
        .Field("minVelocity", &HazardSpawner::_minVelocity)
        .Field("maxVelocity", &HazardSpawner::_maxVelocity)
        .Operation("ScheduleHazardSpawner", &TimedSpawner::SetSpawnRate)
        .Operation("ScheduleNextHazardSpawn", &TimedSpawner::ScheduleNextSpawn)
        .Operation("SpawnRandomHazard", &TimedSpawner::SpawnAndSchedule)
        .Operation("UnscheduleHazardSpawner", &TimedSpawner::Unschedule);
}

void HazardSpawner::SpawnRandom() {
    // The spawn is not forced, so an exhausted pool skips this hazard, and the chain tries again
    // after its next wait.
    if (auto* scroller = _hazardPool->Spawn<ScrollDown>(false)) {
        scroller->Owner().SetPosition2D(ViewportToWorld({Random::Value(), 1}));
        // The limits are given as positive numbers and the sign is turned here: 2 to 5 become
        // speeds of -2 to -5.
        scroller->SetMoveSpeed(-Random::Range(_minVelocity, _maxVelocity));
    }
}

void PowerUpSpawner::Describe(Schema<PowerUpSpawner>& schema) {
    schema.Base<TimedSpawner>()
        .Field("powerUps", &PowerUpSpawner::_powerUps)
        .Operation("SpawnPowerUpAtCoordinates", &PowerUpSpawner::SpawnPowerUpAtCoordinates)
        .Operation("ScheduleNextPowerUpSpawn", &TimedSpawner::ScheduleNextSpawn)
        .Operation("SpawnRandomPowerUp", &TimedSpawner::SpawnAndSchedule)
        .Operation("UnschedulePowerUpSpawner", &TimedSpawner::Unschedule);
}

void PowerUpSpawner::SpawnPowerUpAtCoordinates(Vec2 position) {
    if (!_powerUps.empty()) {
        Object& powerUp = Engine::Instantiate(*Random::Pick(_powerUps));
        // The copy is made from a template, so it has to be put in the spawner's own scene
        // explicitly.
        powerUp.MoveToScene(*Owner().GetScene());
        powerUp.SetPosition({position, 0});
    }
}

float PowerUpSpawner::NextDelay(float maxSeconds) const {
    constexpr float kUsualDelaySeconds = 15;
    // A rate of 30 gives waits of 15 to 30 s. At 1 or below the wait is exactly 1 s, which skips
    // the usual lower limit.
    return maxSeconds <= 1 ? 1 : Random::Range(kUsualDelaySeconds, maxSeconds);
}

void PowerUpSpawner::SpawnRandom() {
    // Unlike the enemies, these may appear anywhere along the whole width of the top edge.
    SpawnPowerUpAtCoordinates(ViewportToWorld({Random::Value(), 1}));
}

}  // namespace VozarIzudo
