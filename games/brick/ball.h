#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/renderer.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace ZorvikVune::OrbitLap {

// Bounces about inside the ring and reports what it hits. Its colour, which the robot's light shares, decides which
// bricks it can hit.
class Ball final : public Engine::Component, public Engine::ContactListener2D {
public:
    // Units a second, and the share of it that a decelerator leaves.
    static constexpr float kStartSpeed = 3;
    static constexpr float kSlowFactor = 0.67f;

    static void Describe(Engine::Schema<Ball>& schema);

    Engine::Color GetColor() const { return Owner().Require<Engine::Renderer>().GetColor(); }
    void SetColor(Engine::Color color);

    // For a robot that has just connected.
    void SetLastColorSet();

    Engine::Collider2D& Collider() const { return Owner().Require<Engine::Collider2D>(); }
    Engine::Body2D& Body() const { return Owner().Require<Engine::Body2D>(); }

    // Stops it, to go on at the same velocity when its game resumes; the pause of its scene does this by itself.
    void HoldStill();

    // Sends it straight down at the starting speed.
    void Reset();

    // These act in the next physics step that is not paused.
    void Accelerate() { _specialUpdates.push_back(SpecialUpdate::Accelerate); }
    void Decelerate() { _specialUpdates.push_back(SpecialUpdate::Decelerate); }
    void RestoreSpeed() { _specialUpdates.push_back(SpecialUpdate::RestoreSpeed); }
    void Freeze() { _specialUpdates.push_back(SpecialUpdate::Freeze); }
    void Unfreeze() { _specialUpdates.push_back(SpecialUpdate::Unfreeze); }

private:
    enum class SpecialUpdate { Accelerate, Decelerate, RestoreSpeed, Freeze, Unfreeze };

    void FirstFrame() override;
    void EachFrame() override;
    void EachPhysicsStep() override;
    void WhenCollisionEntered(const Engine::Collision2D& collision) override;
    void WhenTriggerExited(Engine::Collider2D& other) override;

    void OnStartGame();
    void WhenPauseChanged(bool paused) override;
    void BallEscaped();
    Engine::Vec2 Updated(Engine::Vec2 velocity, SpecialUpdate update);

    Engine::Ref<ZorvikRam::ToyInteraction::IToyLedSetterProvider> _toyLedSetterProvider;

    // Its glow and its trail, which take its colour and keep their own opacity.
    std::vector<Engine::Ref<Engine::Renderer>> _tinted;
    Engine::WiredEvent<> _onEscaped;

    // Units a second, when nothing slows or pulls it.
    float _speed = 0;
    Engine::Vec2 _velocityBeforeFreeze{0};
    Engine::Vec2 _velocityBeforePause{0};
    std::vector<SpecialUpdate> _specialUpdates;
    std::optional<Engine::Color> _lastColorSet;
    bool _started = false;
};

}  // namespace ZorvikVune::OrbitLap
