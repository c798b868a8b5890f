#pragma once

#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

// Pushes its tunnel object steadily.
class Accelerate final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<Accelerate>& schema);

private:
    void EachPhysicsStep() override;

    TunnelPosition _acceleration;
};

// Limits the speed along the tunnel, either way.
class CapForwardSpeed final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<CapForwardSpeed>& schema);

private:
    void EachPhysicsStep() override;

    float _maxForwardSpeed = 10;
};

// Keeps at an offset from another tunnel object.
class LeadObject final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<LeadObject>& schema);

private:
    void EachPhysicsStep() override { Body().SetPosition(_targetObject->Position() + _offset); }

    Engine::Ref<TunnelObject> _targetObject;
    TunnelPosition _offset;
};

// Stays as far ahead of the player as it began.
class MaintainDistanceFromPlayer final : public TunnelBehaviour {
private:
    void FirstFrame() override;
    void EachPhysicsStep() override;

    float _distance = 0;
};

// Takes on the player's speed along the tunnel, once, each time it is enabled.
class MatchPlayerSpeed final : public TunnelBehaviour {
private:
    void WhenEnabled() override;
};

// Stops dead when a bullet deals damage.
class ResetSpeedOnHit final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<ResetSpeedOnHit>& schema);

private:
    void Events_BulletDealtDamage() { Body().SetVelocity({}); }
};

// Drifts back along the tunnel, by a set distance each frame.
class BackgroundRing final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<BackgroundRing>& schema);

private:
    void EachFrame() override { Body().SetPosition(Body().Position() - TunnelPosition{_mySpeed}); }

    float _mySpeed = 0.5f;
};

// Wanders from one random angle and distance ahead of its target to the next.
class RandomMovement final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<RandomMovement>& schema);

private:
    void FirstFrame() override;
    void EachFrame() override;
    float NextAngle() const;
    float NextDistance() const;

    Engine::Ref<TunnelObject> _target;
    float _minDistanceFromTarget = 10;
    float _maxDistanceFromTarget = 100;
    float _durationPerMove = 1;

    float _timeTillNextMove = 0;
    TunnelPosition _start;
    TunnelPosition _end;
};

// After a delay, glides to a place relative to the player and holds it for a while.
class AnimateToRelativeDistance final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<AnimateToRelativeDistance>& schema);

    // The coordinates that it drives.
    enum class AnimationFlags {
        Position = 1,
        Angle,
        PositionAngle,
        Radius,
        PositionRadius,
        AngleRadius,
        PositionAngleRadius
    };

private:
    enum class AnimationState { Delay, Animating, Hold };

    void FirstFrame() override { _countdown = _delay; }
    void EachPhysicsStep() override;
    void PlaceAt(TunnelPosition relative);

    float _delay = 0;
    float _duration = 0;
    float _hold = 0;
    TunnelPosition _targetPosition;
    AnimationFlags _flags = AnimationFlags::PositionAngleRadius;

    AnimationState _state = AnimationState::Delay;
    float _countdown = 0;
    TunnelPosition _startPosition;
};

ENUM_NAMES(AnimateToRelativeDistance::AnimationFlags, Position, Angle, PositionAngle, Radius, PositionRadius,
           AngleRadius, PositionAngleRadius);

}  // namespace ZorvikVune::Games::Rivizaru
