#pragma once

#include "engine/render/renderer.h"
#include "games/framework/pools/component_pool.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

// A pooled piece of the track, which is parked out of the way while it is stored.
class RecycledObject : public TunnelBehaviour, public PoolEntity {
public:
    void OnCreated(ComponentPool* parent) override;
    void OnDespawned() override;
};

// A wall, which is whole again and rises out of the tube each time it is spawned.
class WallRecycledObject final : public RecycledObject {
public:
    static void Describe(Engine::Schema<WallRecycledObject>& schema);

    void OnSpawned(bool wasInPlay) override;

private:
    void EachFrame() override;

    Engine::Ref<Engine::Renderer> _myMesh;
    Engine::Curve _myAnimCurve;
    float _animationTime = 3;
    Engine::Vec3 _startPosition{0, -2, 0};
    Engine::Vec3 _endPosition;
    float _progress = 1;
};

// A star, which falls to the wall while it is in play.
class StarRecycledObject final : public RecycledObject {
public:
    static inline const Engine::Vec3 kParkedPosition{0, 0, -100};

    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override { SetFalling(false); }

private:
    void SetFalling(bool falling);
};

// A speed pad, which is unused each time it is spawned.
class SpeedPadRecycledObj final : public RecycledObject {
public:
    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;
};

// Returns a piece to its pool once the player has left it some way behind.
class DestroyBehindPlayer final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<DestroyBehindPlayer>& schema);

private:
    void EachFrame() override;

    float _distance = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
