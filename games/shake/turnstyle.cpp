/*
 * Turns a hub by 90 degrees when one of its arms is hit. The collision message picks the direction
 * and stores the start and target rotations, then each physics step blends between them until the
 * timer runs out. The timer doubles as the busy flag: while it is above zero, further hits on this
 * arm are ignored.
 */
#include "games/shake/turnstyle.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/shape_renderer.h"

namespace shakedown {

REGISTER_COMPONENT(ShakeDownTurnstyle);

void ShakeDownTurnstyle::Describe(Engine::Schema<ShakeDownTurnstyle>& schema) {
    schema.Base<Freezable>()
        .Field("rotationTime", &ShakeDownTurnstyle::_rotationTime)
        .Field("openCurve", &ShakeDownTurnstyle::_openCurve);
}

void ShakeDownTurnstyle::RegisterWithManager() {
    ListenFor(Message::kTurnstyleCollision, {this, &ShakeDownTurnstyle::OnTurnstyleCollision});
}

Engine::Color ShakeDownTurnstyle::GetColor() const {
    const auto* shape = Owner().Get<Engine::ShapeRenderer>();
    return shape ? shape->GetColor() : Engine::kBlack;
}

void ShakeDownTurnstyle::SetColor(Engine::Color color) {
    if (auto* shape = Owner().Get<Engine::ShapeRenderer>()) {
        shape->SetColor(color);
    }
}

void ShakeDownTurnstyle::SetSize(Engine::Vec2 size) {
    auto* shape = Owner().Get<Engine::ShapeRenderer>();
    auto* capsule = Owner().Get<Engine::CapsuleCollider2D>();
    if (shape && capsule) {
        shape->SetSize(size);
        capsule->SetSize(size);
    }
}

void ShakeDownTurnstyle::OnTurnstyleCollision(const TurnstyleHit& hit) {
    const Engine::Object* hub = Owner().Parent();
    if (hit.arm != &Owner() || _turnTimer > 0 || !hub) {
        return;
    }
    const Engine::Vec2 lever = hit.point - hub->Position2D();
    const Engine::Vec2 push = -hit.normal;
    // The z part of the cross product of lever and push. A lever of (1, 0) and a push of (0, 1)
    // give 1 * 1 - 0 * 0 = 1, so the turn is +90 degrees. A push straight along the lever gives 0
    // and turns nothing.
    const float torque = lever.x * push.y - lever.y * push.x;
    if (torque == 0) {
        return;
    }
    _turnStart = hub->Rotation();
    _turnTarget = _turnStart * Engine::AngleAxis(90 * Engine::Sign(torque), Engine::kForward);
    _turnTimer = _rotationTime;
    Owner().Require<Engine::Collider2D>().SetEnabled(false);
}

void ShakeDownTurnstyle::EachPhysicsStep() {
    if (_turnTimer <= 0 || IsFrozen()) {
        return;
    }
    // The clamp lands on exactly 0, which the check below needs to switch the collider back on.
    _turnTimer = std::max(0.0f, _turnTimer - Engine::Time::Delta());
    const float progress = _openCurve.Evaluate(1 - _turnTimer / _rotationTime);
    Owner().Parent()->SetRotation(Engine::Slerp(_turnStart, _turnTarget, progress));
    if (_turnTimer == 0) {
        Owner().Require<Engine::Collider2D>().SetEnabled(true);
    }
}

}  // namespace shakedown
