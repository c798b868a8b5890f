/*
 * Runs a timer in periods and decides by it which walls come next and where. At the end of a
 * period it picks an angle, a pattern and the length of the next period; half-way through that one
 * it has a spawner build the pattern. The free arc is set with the choice, so GetSafeAngles
 * already describes walls that are still to be built. While a complex pattern holds the lock, the
 * timer does not count down and only the arc is kept up to date.
 */
#include "games/tunnel/track/master_spawner.h"

#include <array>
#include <utility>

#include "engine/core/random.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/wall_spawners.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using Level = TunnelLevelManager::Level;
using PatternType = MasterSpawner::PatternType;

// Either of the two spawners builds it.
struct PatternRow {
    PatternType type;
    float Level::*weight;
    float safeDegrees;
    // A row fills in just one of these two; the other stays null, which tells SelectPattern and
    // SpawnNewPattern which spawner to use.
    void (BasicWallSpawner::*generate)(float) = nullptr;
    void (ComplexPatternSpawner::*start)(float) = nullptr;
};

constexpr std::array<PatternRow, 8> kPatterns{{
    {PatternType::Wall, &Level::wallSpawnRate, 280, &BasicWallSpawner::GenerateBasicWall},
    {PatternType::Opposites, &Level::oppSpawnRate, 120, &BasicWallSpawner::GenerateOppositeWall},
    {PatternType::ThreeQuarters, &Level::openSpawnRate, 30, &BasicWallSpawner::GenerateThreeFourthsWall},
    {PatternType::MovingWall, &Level::moveSpawnRate, 360, &BasicWallSpawner::GenerateMovingWall},
    {PatternType::Half, &Level::halvesSpawnRate, 140, &BasicWallSpawner::GenerateHalfWall},
    {PatternType::StarSpiral, &Level::starSpiralRate, 360, nullptr, &ComplexPatternSpawner::StartStarSpawnPattern},
    {PatternType::Slalom, &Level::slalomSpawnRate, 140, nullptr, &ComplexPatternSpawner::StartSlalomSpawnPattern},
    {PatternType::Spinner, &Level::oppSpinnerRate, 70, nullptr, &ComplexPatternSpawner::StartOppositeSpinner},
}};

}  // namespace

REGISTER_COMPONENT(MasterSpawner);

void MasterSpawner::Describe(Engine::Schema<MasterSpawner>& schema) {
    schema.Pausable()
        .Field("levelManager", &MasterSpawner::_levelManager)
        .Field("speedManager", &MasterSpawner::_speedManager)
        .Field("wallSpawner", &MasterSpawner::_wallSpawner)
        .Field("complexSpawner", &MasterSpawner::_complexSpawner)
        .Field("levelTimer", &MasterSpawner::_levelTimer)
        .Field("timeTilNextSpawn", &MasterSpawner::_timeTilNextSpawn)
        .Operation("SetAngleTimer", &MasterSpawner::SetAngleTimer)
        .Operation("AddTimeToTimer", &MasterSpawner::AddTimeToTimer);
}

bool MasterSpawner::ComplexPatternLock() const {
    return _complexSpawner->ComplexLock();
}

void MasterSpawner::EachFrame() {
    if (!ComplexPatternLock() && _speedManager->IsMoving() && _levelTimer->CanSpawn()) {
        RunPeriod();
    } else if (_spinnerStepsSeen != _complexSpawner->ComplexCounter()) {
        // The free arc turns with the spinner.
        _spinnerStepsSeen = _complexSpawner->ComplexCounter();
        _safeAngles.offset += _complexSpawner->AngleDelta();
    }
}

// The lock lets one build through in each period: one of 4 seconds builds when 2 are left.
// Building comes before choosing, so a frame that reaches both still builds the old pattern first.
void MasterSpawner::RunPeriod() {
    const bool isOver = CountDown(_timer);
    if (_timer <= _maxTimer / 2 && !std::exchange(_halfwayLock, true)) {
        SpawnNewPattern();
    }
    if (isOver) {
        SelectNewAngle();
        SelectPattern();
        // Comes after SelectPattern, which may have changed the _timeTilNextSpawn that the delay
        // is worked out from.
        _maxTimer = _timer = CalculateNewSpawnDelay();
        _halfwayLock = false;
    }
}

// Opens the whole circle again, which is what stays if SelectPattern then finds no weights.
void MasterSpawner::SelectNewAngle() {
    _safeAngles = {};
    _masterDegrees = Engine::Random::Range(_safeAngles.minAngle, _safeAngles.maxAngle);
}

void MasterSpawner::SelectPattern() {
    const Level& level = _levelManager->CurrentParameters();
    float total = 0;
    for (const PatternRow& row : kPatterns) {
        total += level.*row.weight;
    }
    // Stops a division by zero below. _timeTilNextSpawn keeps its former value.
    if (total == 0) {
        _currentPattern = PatternType::Nothing;
        return;
    }
    const float chance = Engine::Random::Value();
    float band = 0;
    // Each weight takes its share of 0 to 1. Weights of 1 and 3 end their bands at 0.25 and 1, so
    // a chance of 0.2 picks the first and 0.5 the second.
    for (const PatternRow& row : kPatterns) {
        band += level.*row.weight / total;
        if (chance < band) {
            _currentPattern = row.type;
            // The arc starts at the master angle: 100 degrees and a Wall leave 100 to 380 free.
            _safeAngles = {0, row.safeDegrees, _masterDegrees};
            _timeTilNextSpawn = row.generate ? _wallSpawner->NextSpawnTime() : _complexSpawner->NextSpawnDelay();
            return;
        }
    }
}

// PatternType::Nothing has no row, so nothing is built for it.
void MasterSpawner::SpawnNewPattern() {
    for (const PatternRow& row : kPatterns) {
        if (row.type == _currentPattern && row.generate) {
            (*_wallSpawner.*row.generate)(_masterDegrees);
        } else if (row.type == _currentPattern) {
            (*_complexSpawner.*row.start)(_masterDegrees);
        }
    }
}

// The longer of the two waits, shortened by speed: 4 seconds stay 4 at speed 1 and become 2 at
// speed 3. Below speed 1 there is no wait.
float MasterSpawner::CalculateNewSpawnDelay() const {
    const float speed = _speedManager->GetMasterSpeed();
    return speed < 1 ? 0
                     : std::max(_timeTilNextSpawn, _levelManager->CurrentParameters().masterSpawnRate) /
                           (speed * 0.5f + 0.5f);
}

}  // namespace ZorvikVune::Games::Rivizaru
