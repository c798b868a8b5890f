#pragma once

#include <string>

#include "app/robot/sensors/gyro_filter_1d.h"
#include "engine/render/camera.h"

namespace ZorvikVune::RamExtensions {

// Turns its object, as the camera sees it, with the robot's twist; but not while the robot is being shaken.
class HubController : public SensorFilter {
public:
    static void Describe(Engine::Schema<HubController>& schema);

    HubController() : SensorFilter(Stream::Accelerometer) {}

    bool AllowRotation() const { return _allowRotation; }
    void SetAllowRotation(bool allow) { _allowRotation = allow; }
    // Nothing turns while its object is paused (Engine::Object::SetPaused), as a game's is in a pause.
    bool Paused() const { return Owner().IsPaused(); }

protected:
    virtual void OnGyroChanged(const Gyro1DEventArgs& twist);

private:
    void FirstFrame() override;
    void OnSample(Engine::Vec3 acceleration, float realtimeDelta) override;

    // Each is looked for by its object's name if it is not given.
    Engine::Ref<GyroFilter1D> _controller;
    Engine::Ref<Engine::Camera> _camera;
    std::string _inputName;
    std::string _cameraName;

    // In g; at 0 there is no lock.
    float _lockGyroAccelThresh = 1.2f;
    bool _counterRotate = false;
    bool _allowRotation = true;

    // Degrees for each unit of a sample. A sample is a rate, so this stands for the time between samples too.
    float _inputScalar = 1;
    bool _gyroLocked = false;
};

}  // namespace ZorvikVune::RamExtensions
