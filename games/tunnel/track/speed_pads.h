#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "games/framework/pools/component_pool.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/track/pad.h"
#include "games/tunnel/track/pickup_generator.h"

namespace ZorvikVune::Games::Rivizaru {

class SpeedManager;

// Boosts the player who touches its trigger.
class SpeedPad final : public ListedPad<SpeedPad> {};

// On the player: passes boosts on, and marks the pads that it rides over as used.
class SpeedPadCollider final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<SpeedPadCollider>& schema);

    void GottaGoFast();

private:
    void EachPhysicsStep() override;

    Engine::Ref<SpeedManager> _speedManager;
};

// On a pad's trigger: flashes the pad when the player touches it.
class AnimateSpeedPad final : public Engine::Component, public Engine::ContactListener3D {
public:
    static void Describe(Engine::Schema<AnimateSpeedPad>& schema);

private:
    void WhenCreated() override { _flash = _speedBoostAnimator->Trigger("update"); }
    void WhenTriggerEntered(Engine::Collider3D& other) override;

    Engine::Ref<Engine::Animator> _speedBoostAnimator;
    Engine::AnimatorTrigger _flash;
};

// Lays a pad each second, where the walls leave room, in the levels that have pads.
class SpeedPadGenerator final : public PickupGenerator {
public:
    static void Describe(Engine::Schema<SpeedPadGenerator>& schema);

    SpeedPadGenerator() { _distanceFromPlayer = 50; }

    void GenerateSpeedPad();

private:
    void FirstFrame() override;
    void EachFrame() override;

    Engine::Ref<ComponentPool> _speedPadRecycler;
};

}  // namespace ZorvikVune::Games::Rivizaru
