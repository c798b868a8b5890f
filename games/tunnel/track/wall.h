#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

class SpeedManager;

// An obstacle. It shatters on a volume with "Damage" in its name, and the shockwave bursts it into stars.
class Wall final : public Engine::Component, public Engine::ContactListener3D {
public:
    static void Describe(Engine::Schema<Wall>& schema);

    // It can still hurt the player, or be burst.
    bool CanCollide() const { return _canCollide; }
    void SetCanCollide(bool canCollide) { _canCollide = canCollide; }

private:
    void WhenTriggerEntered(Engine::Collider3D& other) override;
    void Shatter();

    Engine::Ref<Engine::ParticleEmitter> _particles;
    Engine::Ref<Engine::Renderer> _myMesh;
    Engine::SoundEvent _shatterEvent = "PLAY_SHOOTER_EXPL_SMALL";
    bool _canCollide = true;
};

// Circles the tube, one way or the other, while the player is on the move.
class MovingWall final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<MovingWall>& schema);

    void SetSpeedManager(Engine::Ref<SpeedManager> speedManager) { _speedManager = std::move(speedManager); }

private:
    void FirstFrame() override;
    void EachFrame() override;

    // Degrees a second.
    float _rateOfChange = 80;
    Engine::Ref<SpeedManager> _speedManager;
    float _direction = 1;
};

}  // namespace ZorvikVune::Games::Rivizaru
