#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "games/framework/pools/component_pool.h"

namespace ZorvikVune::Games::Rivizaru {

class MasterSpawner;
class Player;
class QelGameResults;
class RivizaruAnimationManager;
class ScoreManager;
class ShockwaveManager;
class SpeedManager;
class SpeedPadGenerator;
class TunnelStarGenerator;
class Wall;

// A volume of the craft that turns what it touches into the game's events. Of several, the one with "Reflect" in its
// name also passes checkpoints and animates boosts.
class PlayerSubcollider final : public Engine::Component,
                                public Engine::ContactListener2D,
                                public Engine::ContactListener3D {
public:
    static void Describe(Engine::Schema<PlayerSubcollider>& schema);

    // Of anything but speed pads and checkpoints.
    void HandleCollision(Engine::Object& touched);

private:
    using ContactListener2D::WhenTriggerEntered;

    void EachPhysicsStep() override;
    void WhenCollisionEntered(const Engine::Collision2D& collision) override;
    void WhenTriggerEntered(Engine::Collider3D& other) override;

    bool IsLeading() const;
    void HitSpeedPad(Engine::Object& trigger);
    void PassCheckpoint();
    void CollectStar(Engine::Object& object);
    void HitWall(Wall& wall);

    Engine::Ref<Player> _parentPlayer;
    float _damageMultiplier = 1;
    float _scoreMultiplier = 1;
    bool _handleSameColorCollision = true;
    bool _handleDifferentColorCollision = true;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<ScoreManager> _scoreManager;
    Engine::Ref<ShockwaveManager> _shockManager;
    Engine::Ref<ComponentPool> _starRecycler;
    Engine::Ref<MasterSpawner> _masterSpawner;
    Engine::Ref<SpeedPadGenerator> _speedPadSpawner;
    Engine::Ref<TunnelStarGenerator> _starSpawner;
    Engine::Ref<RivizaruAnimationManager> _aniManager;
    Engine::Ref<QelGameResults> _results;
    Engine::WiredEvent<> _onHitWall;
    Engine::SoundEvent _starEvent = "PLAY_OLP_PICKUP_CHORD_4";

    // Until this runs out, hitting another wall gives no further respite.
    float _didCollide = 0.5f;
};

}  // namespace ZorvikVune::Games::Rivizaru
