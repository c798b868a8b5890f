#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Turns one of its object's directions towards a camera.
class LookAtCamera final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LookAtCamera>& schema);

private:
    void FirstFrame() override;
    void Turn();

    Engine::Ref<Engine::Camera> _targetCamera;
    Engine::Vec3 _lookVector{1, 0, 0};
};

// Spins its object about its own axes.
class ConstantRotation final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConstantRotation>& schema);

private:
    void EachFrame() override;

    Engine::Vec3 _degreesPerSecond;
};

}  // namespace ZorvikVune::Games::Rivizaru
