/*
 * Places pooled pieces at an angle and radius, a set distance ahead of the player. Derived
 * spawners choose the pool, supply and angle and call Lay, as the gray ring generator here does on
 * its timer.
 */
#include "games/tunnel/track/track_spawner.h"

#include "games/tunnel/countdown.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/player/speed_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kRingIntervalSeconds = 1;

}  // namespace

REGISTER_COMPONENT(GrayRingGenerator);

void TrackSpawner::Describe(Engine::Schema<TrackSpawner>& schema) {
    schema.Field("distanceFromPlayer", &TrackSpawner::_distanceFromPlayer)
        .Field("targetTunnel", &TrackSpawner::_targetTunnel)
        .Field("targetPlayer", &TrackSpawner::_targetPlayer);
}

TunnelObject* TrackSpawner::Lay(ComponentPool& pool, Supply supply, float radians, float radius) const {
    auto* piece = pool.Spawn<TunnelObject>(supply == Supply::Insist);
    if (piece) {
        piece->Place(TargetTunnel(), {SpawnDistance(), radians, radius});
    }
    return piece;
}

// Measured afresh for each piece: with the player at 100 and the default distance of 80, it lands
// at 180.
float TrackSpawner::SpawnDistance() const {
    return _targetPlayer->Body().Position().position + _distanceFromPlayer;
}

void GrayRingGenerator::Describe(Engine::Schema<GrayRingGenerator>& schema) {
    schema.Base<TrackSpawner>()
        .Pausable()
        .Field("grayRingRecycler", &GrayRingGenerator::_grayRingRecycler)
        .Field("speedManager", &GrayRingGenerator::_speedManager)
        .Field("speedPadVariance", &GrayRingGenerator::_speedPadVariance);
}

void GrayRingGenerator::EachFrame() {
    if (CountDown(_countdown)) {
        if (_speedPadVariance != 0 && _speedManager->IsMoving()) {
            Lay(*_grayRingRecycler, Supply::IfFree, 0, 0);
        }
        // Restarted whether or not a ring was laid, so a beat missed while standing still or with
        // an empty pool is dropped, not made up later.
        _countdown = kRingIntervalSeconds;
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
