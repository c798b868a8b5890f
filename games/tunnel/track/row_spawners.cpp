/*
 * Lays rows of walls evenly spaced round the tube, starting from a random angle. The subclasses
 * differ only in the count, step and supply that they hand to the constructor.
 */
#include "games/tunnel/track/row_spawners.h"

#include "engine/core/random.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

namespace {

constexpr float kRowRadius = 2;

}  // namespace

REGISTER_COMPONENT(WallSpawner);
REGISTER_COMPONENT(MovingWallSpawner);
REGISTER_COMPONENT(OppositePatternSpawner);
REGISTER_COMPONENT(HalvesPatternSpawner);
REGISTER_COMPONENT(OpeningPatternSpawner);

void RowSpawner::Describe(Engine::Schema<RowSpawner>& schema) {
    schema.Base<TrackSpawner>()
        .Field("wallRecycler", &RowSpawner::_wallRecycler)
        .Operation("GenerateWall", &RowSpawner::GenerateWall);
}

RowSpawner::RowSpawner(int count, float stepDegrees, Supply supply)
    : _count(count), _stepDegrees(stepDegrees), _supply(supply) {
    // A member of the base class, so it cannot stand in the initialiser list.
    _distanceFromPlayer = 40;
}

void RowSpawner::GenerateWall() const {
    // The start is in radians and the step in degrees, so only the step is converted. Two walls
    // 180 degrees apart that start at 1 radian lie at 1 and about 4.14.
    const float first = Engine::Random::Range(0.0f, kFullTurn);
    for (int i = 0; i < _count; ++i) {
        Lay(*_wallRecycler, _supply, first + _stepDegrees * static_cast<float>(i) * Engine::kDegToRad, kRowRadius);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
