/*
 * Declares a common row spawner and five fixed shapes of row. Each shape is just a set of
 * constructor arguments, while GenerateWall does the laying for them all. The single walls and the
 * pair ask for walls with IfFree, the long rows with Insist.
 */
#pragma once

#include "games/tunnel/track/track_spawner.h"

namespace ZorvikVune::Games::Rivizaru {

// Lays a row of uncoloured walls at a random angle whenever it is asked to.
class RowSpawner : public TrackSpawner {
public:
    static void Describe(Engine::Schema<RowSpawner>& schema);

    void GenerateWall() const;

protected:
    // The step runs from one wall's angle to the next, so it has no effect when the count is 1.
    RowSpawner(int count, float stepDegrees, Supply supply);

private:
    Engine::Ref<ComponentPool> _wallRecycler;
    int _count;
    float _stepDegrees;
    Supply _supply;
};

class WallSpawner final : public RowSpawner {
public:
    WallSpawner() : RowSpawner(1, 0, Supply::IfFree) {}
};

class MovingWallSpawner final : public RowSpawner {
public:
    MovingWallSpawner() : RowSpawner(1, 0, Supply::IfFree) {}
};

class OppositePatternSpawner final : public RowSpawner {
public:
    OppositePatternSpawner() : RowSpawner(2, 180, Supply::IfFree) {}
};

// Eight steps of 22.5 degrees make 180; the last wall lies 157.5 degrees from the first.
class HalvesPatternSpawner final : public RowSpawner {
public:
    HalvesPatternSpawner() : RowSpawner(8, 22.5f, Supply::Insist) {}
};

// The last wall lies 240 degrees from the first, which leaves 120 between them on the open side.
class OpeningPatternSpawner final : public RowSpawner {
public:
    OpeningPatternSpawner() : RowSpawner(13, 20, Supply::Insist) {}
};

}  // namespace ZorvikVune::Games::Rivizaru
