#pragma once

#include "engine/core/curve.h"
#include "games/shake/freezable.h"
#include "games/shake/level.h"
#include "games/shake/messages.h"

namespace shakedown {

// An arm that gives way to a ball by a quarter turn of its parent, the hub. It is no obstacle while it turns.
class ShakeDownTurnstyle final : public Freezable, public ManagerClient {
public:
    static void Describe(Engine::Schema<ShakeDownTurnstyle>& schema);

    void RegisterWithManager() override;

    // For laying a level out. Without a shape its colour is black, and neither setter does anything.
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);
    void SetSize(Engine::Vec2 size);

private:
    void EachPhysicsStep() override;
    void OnTurnstyleCollision(const TurnstyleHit& hit);

    float _rotationTime = 0.33f;
    Engine::Curve _openCurve = Engine::Curve::Linear({{0, 0}, {1, 1}});

    float _turnTimer = 0;
    Engine::Quat _turnStart;
    Engine::Quat _turnTarget;
};

}  // namespace shakedown
