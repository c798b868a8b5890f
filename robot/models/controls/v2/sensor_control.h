#pragma once

#include "robot/commands/v2/sensor.h"
#include "robot/models/controls/streaming_sensor_control.h"

namespace Zorvik::Controls::v2 {

// Streams from a second-generation robot, which takes its two masks in two commands and sends floats.
class SensorControl final : public StreamingSensorControl {
public:
    // Throws if the robot cannot stream.
    SensorControl(Toys::IToy& toy, const std::vector<Sensors::SensorGroup>& supportedSensors);

    std::uint16_t Interval() const override { return _interval; }
    void SetInterval(std::uint16_t milliseconds) override;

private:
    void SendSettings(Masks masks) override;
    void HandleSample(Toys::IToy& toy, const Commands::Sensor::SensorStreamingDataNotifyEventArgs& args);

    Commands::Sensor::ISetSensorStreamingMaskCommand& _standard;
    Commands::Sensor::ISetExtendedSensorStreamingMaskCommand& _extended;
    std::uint16_t _interval = kDefaultIntervalMs;
};

}  // namespace Zorvik::Controls::v2
