/*
 * Pulls the ball towards the middle of the ring for as long as the well is on. The message that
 * switches it on carries the ball's object, whose body is kept in _ball; EachPhysicsStep then
 * bends that body's velocity until the well is switched off and _ball is cleared. Renderer,
 * collision, particles and the animator's flag change together with it.
 */
#include "games/brick/gravity_well.h"

#include "games/brick/messages.h"

namespace ZorvikVune::OrbitLap {

REGISTER_COMPONENT(GravityWell);

void GravityWell::Describe(Engine::Schema<GravityWell>& schema) {
    schema.Base<Pausable>()
        .Field("intensity", &GravityWell::_intensity)
        .Field("power", &GravityWell::_power)
        .Field("minRadius", &GravityWell::_minRadius)
        .Field("safeRenderer", &GravityWell::_safeRenderer)
        .Field("safeCollider", &GravityWell::_safeCollider)
        .Field("safeAnimator", &GravityWell::_safeAnimator)
        .Field("particles", &GravityWell::_particles);
}

void GravityWell::FirstFrame() {
    _safeOn = _safeAnimator->Bool("on");
    ListenFor(Message::kGravityWellOn, {this, &GravityWell::OnGravityWellActivated});
    ListenFor(Message::kGravityWellOff, {this, &GravityWell::OnGravityWellDeactivated});
    ListenFor(Message::kReset, {this, &GravityWell::OnGravityWellDeactivated});
}

void GravityWell::EachPhysicsStep() {
    if (!_ball) {
        return;
    }
    const Engine::Vec2 toWell = Owner().Position2D() - _ball->Owner().Position2D();
    // The distance counts as at least _minRadius, so the pull stays finite at the centre: with the
    // defaults it is 2 at distance 1 and peaks at 2 / 0.167^2, about 71.7.
    const float pull = _intensity / std::pow(std::max(glm::length(toWell), _minRadius), _power);
    _ball->SetVelocity(_ball->Velocity() + Engine::Normalized(toWell) * pull * Engine::Time::Delta());
}

void GravityWell::OnGravityWellActivated(Engine::Object& ball) {
    auto& circle = ball.Require<Engine::CircleCollider2D>();
    circle.SetEnabled(true);
    Owner().SetPosition2D({0, 0});
    Owner().SkipInterpolation();
    _ball = ball.Get<Engine::Body2D>();
    _safeCollider->SetIgnored(circle, false);
    // The renderer doubles as the record of being on, so a second activation moves the well and
    // takes the new ball without starting the loop and bonus again.
    if (!_safeRenderer->IsEnabled()) {
        Broadcast(Message::kStartGravityWellLoop);
        Broadcast(Message::kStartScoreBonus);
        _safeRenderer->SetEnabled(true);
    }
    if (_particles) {
        _particles->Play();
    }
    _safeOn.Set(true);
}

// Runs on a reset too, so it has to work when the well is already off.
void GravityWell::OnGravityWellDeactivated(Engine::Object& ball) {
    _ball = nullptr;
    _safeRenderer->SetEnabled(false);
    Broadcast(Message::kStopGravityWellLoop);
    if (_particles) {
        _particles->Stop();
    }
    _safeCollider->SetIgnored(ball.Require<Engine::Collider2D>());
    _safeOn.Set(false);
}

}  // namespace ZorvikVune::OrbitLap
