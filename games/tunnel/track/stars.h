#pragma once

#include "engine/scene/component.h"
#include "games/framework/pools/component_pool.h"
#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/track/pickup_generator.h"

namespace ZorvikVune::Games::Rivizaru {

class MasterSpawner;
class SpeedManager;

// Gives points, and energy for the shockwave.
class TunnelStar final : public TunnelObject {
public:
    static void Describe(Engine::Schema<TunnelStar>& schema);

    int Points() const { return _points; }
    int Energy() const { return _energy; }

    // The pattern that it belongs to, 0 for none, and how many stars that has.
    int ComboId() const { return _comboId; }
    int NumCombo() const { return _numCombo; }
    void SetCombo(int id, int count);

private:
    int _points = 5;
    int _energy = 5;
    int _comboId = 0;
    int _numCombo = 0;
};

// Lays rows of stars, and single ones while a pattern of several steps is being built.
class TunnelStarGenerator final : public PickupGenerator {
public:
    static void Describe(Engine::Schema<TunnelStarGenerator>& schema);

    // At the angle of the last row.
    void GenerateStar();
    void GenerateStarTest(float degrees);

private:
    void FirstFrame() override { _countdown = CalculateNewSpawnDelay(); }
    void EachFrame() override;
    void BeginRow();
    void ContinueRow();
    float CalculateNewSpawnDelay() const;

    Engine::Ref<ComponentPool> _starRecycler;
    float _starVariance = 0.2f;
    int _maxStarCounter = 3;

    // It follows the level's rate of super stars.
    bool _isSuperStar = false;

    float _starsPerSecond = 1;
    float _levelRate = 0;
    float _angle = 0;
    int _starsLeftInRow = 0;
    float _rowCountdown = 0;
};

// On a wall: the stars that it bursts into.
class StarSprayPattern final : public BulletPattern {
public:
    static void Describe(Engine::Schema<StarSprayPattern>& schema);

    void SetStarRecycler(Engine::Ref<ComponentPool> pool) { _starRecycler = std::move(pool); }
    void ReleaseProjectiles();

private:
    // Radians to either side.
    float _angleDelta = 0;
    Engine::Ref<ComponentPool> _starRecycler;
};

// An aid to laying out patterns: shows the free arc by filling it with stars.
class SafeAngleStarTester final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SafeAngleStarTester>& schema);

private:
    void EachFrame() override;

    Engine::Ref<MasterSpawner> _masterSpawner;
    Engine::Ref<TunnelStarGenerator> _starSpawner;
    Engine::Ref<SpeedManager> _speedManager;
    float _myOffset = 0;
    float _timer = 1;
};

}  // namespace ZorvikVune::Games::Rivizaru
