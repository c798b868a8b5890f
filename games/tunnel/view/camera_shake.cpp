#include "games/tunnel/view/camera_shake.h"

#include "engine/core/random.h"
#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// The sign of a turn about the camera's own x axis that moves what lies below the middle of the view up.
constexpr float kLift = 1;

}  // namespace

REGISTER_COMPONENT_AS(CameraShake, "TunnelCameraShake");
REGISTER_COMPONENT(CameraShakeOnHit);
REGISTER_COMPONENT(ShakeScreenOnTunnelCollision);

void CameraShake::Describe(Engine::Schema<CameraShake>& schema) {
    schema.Field("projectileScreenRange", &CameraShake::_projectileScreenRange)
        .Field("projectileScreenIntensity", &CameraShake::_projectileScreenIntensity)
        .Field("projectileScreenDuration", &CameraShake::_projectileScreenDuration)
        .Operation("Events_ShakeScreenProjectile", &CameraShake::Events_ShakeScreenProjectile);
}

void CameraShake::Shake(Engine::Vec3 range, float intensity, float duration) {
    _range = range * intensity;
    _shakeTimeRemaining = _duration = duration;
}

void CameraShake::Events_ShakeScreenProjectile() {
    Shake(_projectileScreenRange, _projectileScreenIntensity, _projectileScreenDuration);
}

void CameraShake::EachFrame() {
    if (RunsOut(_shakeTimeRemaining)) {
        Owner().SetLocalAngle(0);
    } else if (_shakeTimeRemaining > 0) {
        const Engine::Vec3 chance{Engine::Random::Value(), Engine::Random::Value(), Engine::Random::Value()};
        Engine::Vec3 angles = _range * (_shakeTimeRemaining / _duration) * (chance - 0.5f);
        // The craft rides just above the meters along the bottom: a jolt only ever tips the view down, which lifts
        // the craft, so that it never dips onto them.
        angles.x = kLift * std::abs(angles.x);
        Owner().SetLocalRotation(Engine::FromEuler(angles));
    }
}

void CameraShakeOnHit::Describe(Engine::Schema<CameraShakeOnHit>& schema) {
    schema.Field("shake", &CameraShakeOnHit::_shake)
        .Field("range", &CameraShakeOnHit::_range)
        .Field("intensity", &CameraShakeOnHit::_intensity)
        .Field("duration", &CameraShakeOnHit::_duration)
        .Operation("Events_BulletDealtDamage", &CameraShakeOnHit::Events_BulletDealtDamage);
}

void ShakeScreenOnTunnelCollision::Describe(Engine::Schema<ShakeScreenOnTunnelCollision>& schema) {
    schema.Operation("Events_TunnelObjectTunnelCollision",
                     &ShakeScreenOnTunnelCollision::Events_TunnelObjectTunnelCollision);
}

}  // namespace ZorvikVune::Games::Rivizaru
