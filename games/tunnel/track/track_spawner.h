#pragma once

#include "engine/scene/component.h"
#include "games/framework/pools/component_pool.h"
#include "games/tunnel/motion/tunnel.h"

namespace ZorvikVune::Games::Rivizaru {

class Player;
class SpeedManager;
class TunnelObject;

// The base of what lays things on the track, some way ahead of the player.
class TrackSpawner : public Engine::Component {
public:
    static void Describe(Engine::Schema<TrackSpawner>& schema);

protected:
    // With none stored, a pool gives nothing or else the piece that has been in play longest.
    enum class Supply { IfFree, Insist };

    // Null if the pool gave nothing.
    TunnelObject* Lay(ComponentPool& pool, Supply supply, float radians, float radius) const;

    Tunnel* TargetTunnel() const { return _targetTunnel.Get(); }
    float SpawnDistance() const;

    float _distanceFromPlayer = 80;

private:
    Engine::Ref<Tunnel> _targetTunnel;
    Engine::Ref<Player> _targetPlayer;
};

// Lays a plain ring each second while the player is on the move.
class GrayRingGenerator final : public TrackSpawner {
public:
    static void Describe(Engine::Schema<GrayRingGenerator>& schema);

private:
    void EachFrame() override;

    Engine::Ref<ComponentPool> _grayRingRecycler;
    Engine::Ref<SpeedManager> _speedManager;

    // At 0 it lays none.
    float _speedPadVariance = 0.2f;

    float _countdown = 0.5f;
};

}  // namespace ZorvikVune::Games::Rivizaru
