/*
 * Steers a ball by setting its body's velocity and broadcasts its collisions, colour changes and
 * escapes. Changes of speed are queued and applied in a physics step, once a game has started.
 * _speed keeps the nominal speed apart from the body's velocity, so slowing or freezing the ball
 * does not lose it.
 */
#include "games/brick/ball.h"

#include "games/brick/messages.h"

namespace ZorvikVune::OrbitLap {
namespace {

using Engine::Vec2;

// Units a second.
constexpr float kSpeedStep = 0.133f;

}  // namespace

REGISTER_COMPONENT(Ball);

void Ball::Describe(Engine::Schema<Ball>& schema) {
    schema.Pausable()
        .Field("toyLedSetterProvider", &Ball::_toyLedSetterProvider)
        .Field("tinted", &Ball::_tinted)
        .Field("onEscaped", &Ball::_onEscaped)
        .Operation("SetLastColorSet", &Ball::SetLastColorSet);
}

void Ball::SetColor(Engine::Color color) {
    _lastColorSet = color;
    Owner().Require<Engine::Renderer>().SetColor(color);
    for (const auto& renderer : _tinted) {
        // Takes the hue but keeps the renderer's own alpha.
        renderer->SetColor(color.WithAlpha(renderer->GetColor().a));
    }
    Broadcast(Message::kBallChangedColor, color);
    if (auto* light = _toyLedSetterProvider ? _toyLedSetterProvider->GetToyLedSetter() : nullptr) {
        light->SetLinkDisplayWithLeds(true);
        light->SetColor(color);
        light->SetLinkDisplayWithLeds(false);
    }
}

void Ball::SetLastColorSet() {
    if (_lastColorSet) {
        SetColor(*_lastColorSet);
    }
}

void Ball::Reset() {
    _speed = kStartSpeed;
    Body().SetVelocity({0, -kStartSpeed});
}

void Ball::FirstFrame() {
    ListenFor(Message::kStartNewGame, {this, &Ball::OnStartGame});
}

void Ball::EachFrame() {
    if (_started && !Owner().Require<Engine::Renderer>().IsVisible()) {
        BallEscaped();
    }
}

void Ball::EachPhysicsStep() {
    // Until Reset has run, _speed is 0 and Updated would divide by it. Requests made before then
    // stay queued.
    if (!_started) {
        return;
    }
    // Applied in the order they were asked for, each to the velocity that the last one left.
    for (const SpecialUpdate update : _specialUpdates) {
        Body().SetVelocity(Updated(Body().Velocity(), update));
    }
    _specialUpdates.clear();
}

Vec2 Ball::Updated(Vec2 velocity, SpecialUpdate update) {
    const float formerSpeed = _speed;
    switch (update) {
        case SpecialUpdate::Accelerate:
            _speed += kSpeedStep;
            // Scaling by the ratio keeps a slowed ball slowed: with _speed going from 3 to 3.133,
            // an actual 2.01 becomes about 2.1.
            return velocity * _speed / formerSpeed;
        case SpecialUpdate::Decelerate:
            // The nominal speed stays at or above the start speed; at 3 just the factor acts, and
            // the ball moves at 2.01.
            _speed = std::max(_speed - kSpeedStep, kStartSpeed);
            return velocity * kSlowFactor * _speed / formerSpeed;
        case SpecialUpdate::RestoreSpeed:
            return Engine::Normalized(velocity) * _speed;
        case SpecialUpdate::Freeze:
            _velocityBeforeFreeze = velocity;
            return Vec2(0);
        case SpecialUpdate::Unfreeze:
            return std::exchange(_velocityBeforeFreeze, Vec2(0));
    }
    return velocity;
}

void Ball::WhenCollisionEntered(const Engine::Collision2D& collision) {
    const Vec2 incoming = -collision.relativeVelocity;

    // A brick that is turned into the frozen ball must not leave it with nothing to thaw to.
    if (incoming != Vec2(0)) {
        _velocityBeforeFreeze = incoming;
    }
    // Mirrors the incoming velocity at the surface: (1, -3) against a normal of (0, 1) leaves as
    // (1, 3).
    Body().SetVelocity(glm::reflect(incoming, collision.normal));
    Broadcast(Message::kBrickCollision, collision.other.Owner());
    Broadcast(Message::kBallCollision, collision.other.Owner());
}

void Ball::WhenTriggerExited(Engine::Collider2D& other) {
    // A ball already out of sight is left to EachFrame, which reports it.
    if (other.Owner().Tag() == "PlayZone" && Owner().Require<Engine::Renderer>().IsVisible()) {
        BallEscaped();
    }
}

void Ball::BallEscaped() {
    Owner().SetPosition2D({0, 0});
    // Without this the ball could be drawn sliding from where it escaped to the middle. Its
    // velocity is not touched here; Reset does that.
    Owner().SkipInterpolation();
    _onEscaped.Invoke();
    Broadcast(Message::kBallEscaped);
}

void Ball::OnStartGame() {
    _started = true;
    Reset();
}

void Ball::HoldStill() {
    // Kept apart from the velocity before a freeze, so a ball paused while frozen resumes frozen
    // and can still thaw.
    _velocityBeforePause = Body().Velocity();
    Body().SetVelocity({0, 0});
}

void Ball::WhenPauseChanged(bool paused) {
    if (paused) {
        HoldStill();
    } else {
        Body().SetVelocity(_velocityBeforePause);
    }
}

}  // namespace ZorvikVune::OrbitLap
