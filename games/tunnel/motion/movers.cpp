/*
 * Components that steer a tunnel object by writing the position, velocity or acceleration held by
 * its TunnelObject, which they reach through Body(). They leave the scene transform alone: the
 * tunnel object carries the values there when its manager steps it. Accelerations add up until
 * that step, whereas setting a position or velocity replaces the old one, so the last write wins.
 */
#include "games/tunnel/motion/movers.h"

#include "engine/core/random.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(Accelerate);
REGISTER_COMPONENT(CapForwardSpeed);
REGISTER_COMPONENT(LeadObject);
REGISTER_COMPONENT(MaintainDistanceFromPlayer);
REGISTER_COMPONENT(MatchPlayerSpeed);
REGISTER_COMPONENT(ResetSpeedOnHit);
REGISTER_COMPONENT(BackgroundRing);
REGISTER_COMPONENT(RandomMovement);
REGISTER_COMPONENT(AnimateToRelativeDistance);

void Accelerate::Describe(Engine::Schema<Accelerate>& schema) {
    schema.Pausable().Field("acceleration", &Accelerate::_acceleration);
}

void Accelerate::EachPhysicsStep() {
    // Repeated in every step, because the tunnel object empties its summed acceleration each time
    // it moves.
    Body().ApplyAcceleration(_acceleration);
}

void CapForwardSpeed::Describe(Engine::Schema<CapForwardSpeed>& schema) {
    schema.Field("maxForwardSpeed", &CapForwardSpeed::_maxForwardSpeed);
}

void CapForwardSpeed::EachPhysicsStep() {
    TunnelPosition velocity = Body().Velocity();
    // Turning and radial speed pass through unchanged. With a limit of 10, -14 becomes -10 and 7
    // stays 7.
    velocity.position = Engine::Clamp(velocity.position, -_maxForwardSpeed, _maxForwardSpeed);
    Body().SetVelocity(velocity);
}

void LeadObject::Describe(Engine::Schema<LeadObject>& schema) {
    schema.Field("targetObject", &LeadObject::_targetObject).Field("offset", &LeadObject::_offset);
}

void MaintainDistanceFromPlayer::FirstFrame() {
    // Signed and taken once: an object at 30 with the player at 10 gets 20, and goes to 70 when
    // the player reaches 50.
    _distance = Body().Position().position - Configuration::PlayerBody().Position().position;
}

void MaintainDistanceFromPlayer::EachPhysicsStep() {
    TunnelPosition position = Body().Position();
    position.position = Configuration::PlayerBody().Position().position + _distance;
    Body().SetPosition(position);
}

void MatchPlayerSpeed::WhenEnabled() {
    TunnelPosition velocity = Body().Velocity();
    velocity.position = Configuration::PlayerBody().Velocity().position;
    Body().SetVelocity(velocity);
}

void ResetSpeedOnHit::Describe(Engine::Schema<ResetSpeedOnHit>& schema) {
    schema.Operation("Events_BulletDealtDamage", &ResetSpeedOnHit::Events_BulletDealtDamage);
}

void BackgroundRing::Describe(Engine::Schema<BackgroundRing>& schema) {
    schema.Field("mySpeed", &BackgroundRing::_mySpeed);
}

void RandomMovement::Describe(Engine::Schema<RandomMovement>& schema) {
    schema.Field("target", &RandomMovement::_target)
        .Field("minDistanceFromTarget", &RandomMovement::_minDistanceFromTarget)
        .Field("maxDistanceFromTarget", &RandomMovement::_maxDistanceFromTarget)
        .Field("durationPerMove", &RandomMovement::_durationPerMove);
}

void RandomMovement::FirstFrame() {
    // The first move takes this as its start, so it sets out from the object's own angle but at a
    // random distance.
    _end = {NextDistance(), Body().Position().angle};
}

void RandomMovement::EachFrame() {
    if (CountDown(_timeTillNextMove)) {
        _timeTillNextMove = _durationPerMove;
        _start = _end;
        _end.angle = NextAngle();
        _end.position = NextDistance();
    }
    // The share of the move still to go. Squaring it makes the move start fast and settle gently:
    // halfway through, left is 0.5 and 1 - 0.25 puts the object three quarters of the way.
    const float left = Engine::InverseLerp(0, _durationPerMove, _timeTillNextMove);
    const TunnelPosition now = Engine::Lerp(_start, _end, 1 - left * left);
    // Added to where the target is now, so the object goes along with a moving target. The radius
    // stays its own.
    Body().SetPosition({_target->Position().position + now.position, now.angle, Body().Position().radius});
}

float RandomMovement::NextAngle() const {
    return WrapAngle(Engine::Random::Range(0.0f, kFullTurn));
}

float RandomMovement::NextDistance() const {
    return Engine::Random::Range(_minDistanceFromTarget, _maxDistanceFromTarget);
}

void AnimateToRelativeDistance::Describe(Engine::Schema<AnimateToRelativeDistance>& schema) {
    schema.Field("delay", &AnimateToRelativeDistance::_delay)
        .Field("duration", &AnimateToRelativeDistance::_duration)
        .Field("hold", &AnimateToRelativeDistance::_hold)
        .Field("targetPosition", &AnimateToRelativeDistance::_targetPosition)
        .Field("flags", &AnimateToRelativeDistance::_flags);
}

void AnimateToRelativeDistance::EachPhysicsStep() {
    switch (_state) {
        case AnimationState::Delay:
            if (CountDown(_countdown)) {
                _state = AnimationState::Animating;
                _countdown = _duration;
                // Measured when the glide begins, not when the delay does, since object and player
                // may move apart meanwhile.
                _startPosition = Body().Position() - Configuration::PlayerBody().Position();
            }
            break;
        case AnimationState::Animating:
            if (CountDown(_countdown)) {
                _state = AnimationState::Hold;
                _countdown = _hold;
            } else {
                // Runs from target to start because the countdown falls: with 3 left of a duration
                // of 4 the share is 0.75, still mostly the start.
                PlaceAt(Engine::Lerp(_targetPosition, _startPosition, _countdown / _duration));
            }
            break;
        case AnimationState::Hold:
            // Once the hold has run out, the state stays Hold and the object is left to itself.
            if (_countdown > 0) {
                CountDown(_countdown);
                PlaceAt(_targetPosition);
            }
            break;
    }
}

void AnimateToRelativeDistance::PlaceAt(TunnelPosition relative) {
    const auto drives = [this](AnimationFlags flag) {
        // The flag values are bits: Position 1, Angle 2, Radius 4. PositionRadius is 5, so the
        // object's own angle is written back.
        return (static_cast<int>(_flags) & static_cast<int>(flag)) != 0;
    };
    const TunnelPosition wanted = relative + Configuration::PlayerBody().Position();
    const TunnelPosition own = Body().Position();
    Body().SetPosition({drives(AnimationFlags::Position) ? wanted.position : own.position,
                        drives(AnimationFlags::Angle) ? wanted.angle : own.angle,
                        drives(AnimationFlags::Radius) ? wanted.radius : own.radius});
}

}  // namespace ZorvikVune::Games::Rivizaru
