#pragma once

#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel.h"
#include "games/tunnel/motion/tunnel_object_manager.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

// Something that moves in a tunnel's coordinates. Its object's transform follows, one physics step behind.
class TunnelObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<TunnelObject>& schema);

    using OnApplyAcceleration = Engine::Callback<TunnelObject&>;

    TunnelPosition Position() const { return _position; }
    void SetPosition(TunnelPosition position) { _position = position; }
    TunnelPosition Velocity() const { return _velocity; }
    void SetVelocity(TunnelPosition velocity) { _velocity = velocity; }

    // Wrapped when it is set.
    float TargetAngle() const { return _position.angle; }
    void SetTargetAngle(float radians) { _position.angle = WrapAngle(radians); }

    // For the coming step.
    void ApplyAcceleration(TunnelPosition acceleration) { _acceleration = _acceleration + acceleration; }

    Tunnel* CurrentTunnel() const { return _currentTunnel.Get(); }
    void SetCurrentTunnel(Tunnel* tunnel);
    void SetKeepInTunnel(bool keep) { _keepInTunnel = keep; }
    bool TunnelContact() const { return _tunnelContact; }

    // Puts it somewhere at once, transform and all.
    void Place(Tunnel* tunnel, TunnelPosition position);

    // How far along it is in the frame that is drawn, which lies between two steps.
    float DrawnDistance() const;

    // The manager's to call. The master speed scales how far it goes, but not how its velocity changes.
    void Step(float masterSpeed);

private:
    void WhenEnabled() override;
    void FirstFrame() override { Place(CurrentTunnel(), _position); }
    void WhenDisabled() override { RemoveFromManager(); }

    void Events_RegisterOnApplyAccelerationDelegate(const OnApplyAcceleration& listener);
    void Events_UnregisterOnApplyAccelerationDelegate(const OnApplyAcceleration& listener);

    void RemoveFromManager();
    void UpdatePhysics(float masterSpeed);
    void HandleTunnelEdgeCollision(float wallRadius);
    void SyncPositionWithTunnelPosition(Engine::Vec3 position, Engine::Quat rotation);

    TunnelPosition _position;
    TunnelPosition _velocity;
    Engine::Ref<Tunnel> _currentTunnel;
    bool _keepInTunnel = true;

    // The share of its outward speed with which it comes back from the wall.
    float _elasticity = 0;

    TunnelPosition _acceleration;
    Engine::Event<TunnelObject&> _accelerationCallbacks;
    bool _tunnelContact = false;
    TunnelObjectManager::Handle _handle;

    float _lastStride = 0;
    std::int64_t _lastStep = -1;
};

// The base of components that work on the tunnel object of their own object.
class TunnelBehaviour : public Engine::Component {
public:
    TunnelObject& Body() const { return _body ? *_body : *(_body = Owner().Require<TunnelObject>()); }

private:
    mutable Engine::Ref<TunnelObject> _body;
};

// While it is enabled, the tunnel object on or above its object falls. Disabling it stops that object dead.
class TunnelGravity final : public Engine::Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ApplyAcceleration(TunnelObject& object);
};

}  // namespace ZorvikVune::Games::Rivizaru
