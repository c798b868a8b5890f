#pragma once

#include <optional>

#include "engine/core/math.h"
#include "robot/connection/interaction/toy_command.h"
#include "robot/models/controls/sensor_control.h"

namespace ZorvikVune::RamExtensions {

enum class SensorAxis { X, Y, Z };
ENUM_NAMES(SensorAxis, X, Y, Z);

inline float FilterAxis(SensorAxis axis, Engine::Vec3 value, float scale = 1) {
    return value[static_cast<int>(axis)] * scale;
}

// Listens to one sensor stream of the active robot while it is enabled; the listening is what makes the robot stream.
class SensorFilter : public ZorvikRam::ToyInteraction::AbstractToyCommand<Zorvik::Toys::IToy> {
protected:
    enum class Stream { Accelerometer, Gyroscope };

    explicit SensorFilter(Stream stream) : _stream(stream) {}

    // In g, or in degrees a second; with the real seconds since the sample before, 0 for the first.
    virtual void OnSample(Engine::Vec3 sample, float realtimeDelta) = 0;
    virtual void WhenListeningTo(Zorvik::Toys::IToy& /*toy*/) {}

private:
    void ActiveToyChanged(Zorvik::Toys::IToy* former, Zorvik::Toys::IToy* current) final;
    void ActiveToyDisconnected(Zorvik::Toys::IToy*) final { StopListening(); }
    void StopListening();
    void Receive(const Zorvik::Sensors::SensorData3AxisArgs& sample);

    Stream _stream;
    Engine::Ref<Zorvik::Controls::IToySensorControl> _source;
    std::optional<double> _lastSampleTime;
};

}  // namespace ZorvikVune::RamExtensions
