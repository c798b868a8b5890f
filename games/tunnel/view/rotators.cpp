/*
 * Turns objects in two unrelated ways: one points a chosen direction at a camera just before that
 * camera draws, the other adds a small local rotation each frame.
 */
#include "games/tunnel/view/rotators.h"

#include "engine/scene/world.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(LookAtCamera);
REGISTER_COMPONENT(ConstantRotation);

void LookAtCamera::Describe(Engine::Schema<LookAtCamera>& schema) {
    schema.Field("targetCamera", &LookAtCamera::_targetCamera).Field("lookVector", &LookAtCamera::_lookVector);
}

void LookAtCamera::FirstFrame() {
    if (!_targetCamera) {
        Engine::Log::Error("No camera found, using Camera.main!");
        _targetCamera = Engine::Camera::Main();
    }
    // Without a camera there is no subscription, so Turn can rely on _targetCamera having been
    // found.
    if (_targetCamera) {
        _targetCamera->BeforeDrawing.Subscribe(this, &LookAtCamera::Turn);
    }
}

void LookAtCamera::Turn() {
    if (IsActiveAndEnabled()) {
        // The rotation is replaced, not added to: with the camera straight along z, a look vector
        // of (1, 0, 0) is turned onto the z axis.
        Owner().SetRotation(
            Engine::FromToRotation(_lookVector, _targetCamera->Owner().Position() - Owner().Position()));
    }
}

void ConstantRotation::Describe(Engine::Schema<ConstantRotation>& schema) {
    schema.Field("degreesPerSecond", &ConstantRotation::_degreesPerSecond);
}

void ConstantRotation::EachFrame() {
    // Scaling by the frame's time keeps the speed the same at any frame rate.
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * Engine::FromEuler(_degreesPerSecond * Engine::Time::Delta())));
}

}  // namespace ZorvikVune::Games::Rivizaru
