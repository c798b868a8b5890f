#pragma once

#include "engine/scene/component.h"
#include "games/tunnel/track/safe_angles.h"
#include "games/tunnel/track/wall.h"

namespace ZorvikVune::Games::Rivizaru {

class BasicWallSpawner;
class ComplexPatternSpawner;
class LevelTimer;
class SpeedManager;
class TunnelLevelManager;

// Chooses the next pattern of walls, by the level's weights, at the end of one period and has it built half-way
// through the next. Stars and pads keep to the arc that the pattern leaves free.
class MasterSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MasterSpawner>& schema);

    enum class PatternType { Nothing, Wall, MovingWall, Opposites, Spinner, Half, ThreeQuarters, StarSpiral, Slalom };

    SafeAngles GetSafeAngles() const { return _safeAngles; }
    void SetSafeAngles(SafeAngles angles) { _safeAngles = angles; }

    // A pattern of several steps is being built.
    bool ComplexPatternLock() const;

    // The seconds left of the period.
    float GetAngleTimer() const { return _timer; }
    void SetAngleTimer(float seconds) { _timer = seconds; }
    void AddTimeToTimer(float seconds) { _timer += seconds; }

private:
    void FirstFrame() override { _timer = _timeTilNextSpawn; }
    void EachFrame() override;
    void RunPeriod();
    void SelectNewAngle();
    void SelectPattern();
    void SpawnNewPattern();
    float CalculateNewSpawnDelay() const;

    Engine::Ref<TunnelLevelManager> _levelManager;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<BasicWallSpawner> _wallSpawner;
    Engine::Ref<ComplexPatternSpawner> _complexSpawner;
    Engine::Ref<LevelTimer> _levelTimer;
    float _timeTilNextSpawn = 0;

    PatternType _currentPattern = PatternType::Nothing;
    float _masterDegrees = 0;
    SafeAngles _safeAngles;
    float _maxTimer = 0;
    float _timer = 0;
    bool _halfwayLock = false;
    int _spinnerStepsSeen = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
