#pragma once

#include "games/framework/pools/component_pool.h"
#include "games/tunnel/track/track_spawner.h"

namespace ZorvikVune::Games::Rivizaru {

class SpeedManager;
class TunnelObject;

// The base of what builds patterns of coloured walls, each with a ring round the tube that announces it.
class PatternSpawner : public TrackSpawner {
public:
    static void Describe(Engine::Schema<PatternSpawner>& schema);

protected:
    void CreateRing(float radians, Engine::Color color) const;
    void CreateWall(float radians, Engine::Color color) const;
    TunnelObject* LayWall(ComponentPool& pool, float radians) const;

    Engine::Ref<ComponentPool> _wallRecycler;
    Engine::Ref<ComponentPool> _ringRecycler;
    Engine::Ref<ComponentPool> _starRecycler;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Color _vuneOrange;
    Engine::Color _vuneGunmetal;
};

// Builds the patterns that stand in one ring. Each takes the master angle, in degrees, at which its free arc begins.
class BasicWallSpawner final : public PatternSpawner {
public:
    static void Describe(Engine::Schema<BasicWallSpawner>& schema);

    void GenerateBasicWall(float degrees);
    void GenerateOppositeWall(float degrees);
    void GenerateMovingWall(float degrees);
    void GenerateHalfWall(float degrees);
    void GenerateThreeFourthsWall(float degrees);

    // The delay of the pattern that was built last.
    float NextSpawnTime() const { return _nextSpawnTime; }

private:
    void CreateRow(float firstDegrees, float stepDegrees, int count, Engine::Color color) const;

    Engine::Ref<ComponentPool> _movingWallRecycler;
    float _basicWallDelay = 0;
    float _movingWallDelay = 0;
    float _oppositesWallDelay = 0;
    float _halfWallDelay = 1;
    float _threeFourthsWallDelay = 1.5f;
    Engine::Color _vuneBlue;
    Engine::Color _vunePurple;
    Engine::Color _vunePink;
    float _nextSpawnTime = 0;
};

// Builds, one at a time, the patterns that take several steps. Each takes the master angle in degrees.
class ComplexPatternSpawner final : public PatternSpawner {
public:
    static void Describe(Engine::Schema<ComplexPatternSpawner>& schema);

    void StartStarSpawnPattern(float degrees);
    void StartSlalomSpawnPattern(float degrees);
    void StartOppositeSpinner(float degrees);

    // Breaks the running pattern off; what has been built stays.
    void Interupt() { _step = nullptr; }

    bool ComplexLock() const { return _step != nullptr; }
    float NextSpawnDelay() const { return _nextSpawnDelay; }

    // How often a spinner has ever turned, and by how many degrees it does.
    int ComplexCounter() const { return _complexCounter; }
    float AngleDelta() const { return _angleDelta; }

private:
    using Step = void (ComplexPatternSpawner::*)();

    void EachFrame() override;
    void Start(Step step, int steps, float degrees, float nextSpawnDelay);
    void SpawnStarSpiral();
    void SpawnSlalom();
    void OppositeSpinner();

    // Counts a step, and gives false if it was the last.
    bool GoOnAfter(float seconds);
    float Radians(float offset) const;
    void CreateStar(float offset) const;

    Engine::Color _vuneYellow;

    Step _step = nullptr;
    float _stepTimer = 0;
    int _stepsDone = 0;
    int _steps = 0;
    int _currentComboId = 0;
    float _angle = 0;
    float _angleDelta = 36;

    // Degrees added to every piece. A star spiral keeps those of the pattern before it.
    float _levelManagerOffset = 0;
    float _nextSpawnDelay = 0;
    int _complexCounter = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
