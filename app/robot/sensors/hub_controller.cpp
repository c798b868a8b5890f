/*
 * Brings two streams together: the object's own accelerometer samples set or release a lock, and
 * the twists of a GyroFilter1D turn the object while that lock is open. Pausing and _allowRotation
 * hold the turning back as well.
 */
#include "app/robot/sensors/hub_controller.h"

#include "engine/scene/world.h"

namespace ZorvikVune::RamExtensions {
namespace {

// A component that is already given wins over the name. If the object is not found, the reference
// stays empty and no error is raised.
template <class T>
void FindIfMissing(Engine::Ref<T>& component, const std::string& objectName) {
    if (component || objectName.empty()) {
        return;
    }
    if (const Engine::Object* object = Engine::World::Current().FindByName(objectName)) {
        component = object->Get<T>();
    }
}

}  // namespace

REGISTER_COMPONENT(HubController);

void HubController::Describe(Engine::Schema<HubController>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("controller", &HubController::_controller)
        .Field("camera", &HubController::_camera)
        .Field("inputName", &HubController::_inputName)
        .Field("cameraName", &HubController::_cameraName)
        .Field("lockGyroAccelThresh", &HubController::_lockGyroAccelThresh)
        .Field("counterRotate", &HubController::_counterRotate)
        .Field("allowRotation", &HubController::_allowRotation)
        .Field("inputScalar", &HubController::_inputScalar);
}

void HubController::FirstFrame() {
    FindIfMissing(_controller, _inputName);
    FindIfMissing(_camera, _cameraName);
    // Without a controller there is no subscription, and the object does not turn.
    if (_controller) {
        _controller->RelativeDegrees.Subscribe(this, &HubController::OnGyroChanged);
    }
}

void HubController::OnSample(Engine::Vec3 acceleration, float /*realtimeDelta*/) {
    if (!Paused()) {
        // A robot at rest measures about 1 g, so a threshold has to lie above that or the lock
        // would never open. During a pause the lock keeps its last state.
        _gyroLocked = _lockGyroAccelThresh > 0 && glm::length(acceleration) > _lockGyroAccelThresh;
    }
}

void HubController::OnGyroChanged(const Gyro1DEventArgs& twist) {
    if (Paused() || !_allowRotation || _gyroLocked) {
        return;
    }
    const float degrees = (_counterRotate ? -twist.Value : twist.Value) * _inputScalar;
    const Engine::Vec3 axis = _camera ? _camera->Owner().Forward() : Engine::kForward;
    // Normalised each time, because rounding errors would otherwise add up over many small turns.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Engine::AngleAxis(degrees, axis)));
}

}  // namespace ZorvikVune::RamExtensions
