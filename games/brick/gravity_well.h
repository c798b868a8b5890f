#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_emitter.h"
#include "games/framework/pause.h"

namespace ZorvikVune::OrbitLap {

// While it is on it sits in the middle of the ring, pulls the ball towards its solid core and pays a bonus.
class GravityWell final : public Games::Pausable {
public:
    static void Describe(Engine::Schema<GravityWell>& schema);

private:
    void FirstFrame() override;
    void EachPhysicsStep() override;
    void OnGravityWellActivated(Engine::Object& ball);
    void OnGravityWellDeactivated(Engine::Object& ball);

    // The pull is intensity / distance ^ power, in units a second squared.
    float _intensity = 2;
    float _power = 2;
    float _minRadius = 0.167f;

    // Enabled exactly while the well is on.
    Engine::Ref<Engine::Renderer> _safeRenderer;
    Engine::Ref<Engine::Collider2D> _safeCollider;
    Engine::Ref<Engine::Animator> _safeAnimator;
    Engine::AnimatorValue<bool> _safeOn;
    Engine::Ref<Engine::ParticleEmitter> _particles;
    Engine::Ref<Engine::Body2D> _ball;
};

}  // namespace ZorvikVune::OrbitLap
