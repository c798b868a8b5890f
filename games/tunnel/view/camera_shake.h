#pragma once

#include "app/uikit/singleton.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Jolts its object about its own axes, less and less.
class CameraShake final : public SingletonBehaviour<CameraShake> {
public:
    static void Describe(Engine::Schema<CameraShake>& schema);

    // The range is in degrees, from one extreme to the other. It replaces a shake that is running.
    void Shake(Engine::Vec3 range, float intensity, float duration);
    void Events_ShakeScreenProjectile();

private:
    void EachFrame() override;

    Engine::Vec3 _projectileScreenRange{5};
    float _projectileScreenIntensity = 1;
    float _projectileScreenDuration = 0.25f;

    Engine::Vec3 _range;
    float _duration = 0;
    float _shakeTimeRemaining = 0;
};

// Shakes the camera when a bullet deals damage.
class CameraShakeOnHit final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraShakeOnHit>& schema);

private:
    void Events_BulletDealtDamage() { _shake->Shake(_range, _intensity, _duration); }

    Engine::Ref<CameraShake> _shake;
    Engine::Vec3 _range;
    float _intensity = 0;
    float _duration = 0;
};

// Shakes the camera when its tunnel object strikes the wall.
class ShakeScreenOnTunnelCollision final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeScreenOnTunnelCollision>& schema);

private:
    void Events_TunnelObjectTunnelCollision() { Engine::Ref(CameraShake::Instance())->Events_ShakeScreenProjectile(); }
};

}  // namespace ZorvikVune::Games::Rivizaru
