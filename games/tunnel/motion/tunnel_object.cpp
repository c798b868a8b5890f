/*
 * Moves an object in tunnel coordinates and copies the result to its scene transform. An enabled
 * object registers with the manager, which calls Step on it: listeners such as TunnelGravity add
 * their accelerations, the position and velocity advance, and the wall stops or bounces the
 * object. Step needs a current tunnel, which the manager checks beforehand.
 */
#include "games/tunnel/motion/tunnel_object.h"

#include <utility>

#include "games/tunnel/events.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TunnelObject);
REGISTER_COMPONENT(TunnelGravity);

void TunnelObject::Describe(Engine::Schema<TunnelObject>& schema) {
    schema.Field("position", &TunnelObject::_position)
        .Field("velocity", &TunnelObject::_velocity)
        .Field("currentTunnel", &TunnelObject::_currentTunnel)
        .Field("keepInTunnel", &TunnelObject::_keepInTunnel)
        .Field("elasticity", &TunnelObject::_elasticity)
        .Operation("Events_RegisterOnApplyAccelerationDelegate",
                   &TunnelObject::Events_RegisterOnApplyAccelerationDelegate)
        .Operation("Events_UnregisterOnApplyAccelerationDelegate",
                   &TunnelObject::Events_UnregisterOnApplyAccelerationDelegate);
}

void TunnelObject::SetCurrentTunnel(Tunnel* tunnel) {
    _currentTunnel = tunnel;
}

void TunnelObject::Place(Tunnel* tunnel, TunnelPosition position) {
    _currentTunnel = tunnel;
    _position = position;
    // Without a tunnel the values are only stored, as nothing can say where they lie in the scene.
    if (tunnel) {
        const Tunnel::Placement placement = tunnel->DataFromTunnelPosition(position);
        SyncPositionWithTunnelPosition(placement.localPosition, placement.localRotation);
        // Keeps the jump from being drawn as a glide from the old place.
        Owner().SkipInterpolation();
    }
}

float TunnelObject::DrawnDistance() const {
    const bool isMoving = _lastStep == Engine::Time::StepCount();
    // Takes back the part of the last stride not yet drawn: at position 10 after a stride of 2, a
    // step fraction of 0.25 gives 8.5. An object that was not moved in the latest step is drawn
    // where it is.
    return _position.position - (isMoving ? _lastStride * (1 - Engine::Time::StepFraction()) : 0);
}

void TunnelObject::Step(float masterSpeed) {
    // Read before the move, so the wall radius and the transform set below both belong to the
    // place where the step began.
    const Tunnel::Placement placement = _currentTunnel->DataFromTunnelPosition(_position);
    UpdatePhysics(masterSpeed);
    if (_keepInTunnel) {
        HandleTunnelEdgeCollision(placement.wallRadius);
    }
    // A listener or the collision broadcast may have disabled the object during this step, which
    // clears the handle.
    if (_handle.manager) {
        SyncPositionWithTunnelPosition(placement.localPosition, placement.localRotation);
    }
}

void TunnelObject::WhenEnabled() {
    if (TunnelObjectManager* manager = TunnelObjectManager::Instance()) {
        _handle = manager->RegisterTunnelObject(*this);
    }
}

void TunnelObject::Events_RegisterOnApplyAccelerationDelegate(const OnApplyAcceleration& listener) {
    _accelerationCallbacks.Subscribe(listener);
}

void TunnelObject::Events_UnregisterOnApplyAccelerationDelegate(const OnApplyAcceleration& listener) {
    _accelerationCallbacks.Unsubscribe(listener);
    // Clears the pending push and all motion, even if other listeners remain.
    _acceleration = {};
    _velocity = {};
}

void TunnelObject::RemoveFromManager() {
    if (_handle.manager) {
        _handle.manager->UnregisterTunnelObject(_handle);
    }
}

void TunnelObject::UpdatePhysics(float masterSpeed) {
    constexpr float kSeconds = Engine::Time::kStepSeconds;
    // Must come before the acceleration is taken, so that what the listeners add counts in this
    // step. Taking it leaves zero for the next.
    _accelerationCallbacks.Raise(*this);
    const TunnelPosition acceleration = std::exchange(_acceleration, {});
    const TunnelPosition stride = (_velocity + acceleration * kSeconds * 0.5f) * kSeconds * masterSpeed;
    _position = _position + stride;
    // A negative radius means that the object crossed the axis: -0.2 at angle 0 is the same place
    // as 0.2 at half a turn, and its inward speed is now outward.
    if (_position.radius < 0) {
        _position.radius = -_position.radius;
        _position.angle += Engine::kPi;
        _velocity.radius = -_velocity.radius;
    }
    _position.CapAngle();
    _velocity = _velocity + acceleration * kSeconds;
    _lastStride = stride.position;
    _lastStep = Engine::Time::StepCount();
}

void TunnelObject::HandleTunnelEdgeCollision(float wallRadius) {
    if (_position.radius <= wallRadius) {
        _tunnelContact = false;
        return;
    }
    // At elasticity 0.5, an outward speed of 4 becomes an inward 2. At 0 the speed is kept and
    // only the radius is held back.
    if (_velocity.radius > 0 && _elasticity > 0) {
        _velocity.radius *= -_elasticity;
    }
    _position.radius = wallRadius;
    // Broadcasts only on the first step of a contact; a step that ends at or inside the wall
    // radius rearms it.
    if (!std::exchange(_tunnelContact, true)) {
        Owner().Broadcast(Events::kTunnelObjectTunnelCollision, this);
    }
}

void TunnelObject::SyncPositionWithTunnelPosition(Engine::Vec3 position, Engine::Quat rotation) {
    Owner().SetLocalPosition(position);
    Owner().SetLocalRotation(rotation);
}

void TunnelGravity::WhenEnabled() {
    Owner().SendUpwards(Events::kRegisterOnApplyAccelerationDelegate,
                        TunnelObject::OnApplyAcceleration(this, &TunnelGravity::ApplyAcceleration));
}

void TunnelGravity::WhenDisabled() {
    // Names the same object and method as in WhenEnabled, so that the event can find the listener
    // to remove.
    Owner().SendUpwards(Events::kUnregisterOnApplyAccelerationDelegate,
                        TunnelObject::OnApplyAcceleration(this, &TunnelGravity::ApplyAcceleration));
}

void TunnelGravity::ApplyAcceleration(TunnelObject& object) {
    object.ApplyAcceleration(object.CurrentTunnel()->GravityFromTunnelPosition(object.Position()));
}

}  // namespace ZorvikVune::Games::Rivizaru
