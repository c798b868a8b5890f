#pragma once

#include "robot/commands/v1/async.h"
#include "robot/commands/v1/zorvik.h"
#include "robot/models/controls/streaming_sensor_control.h"

namespace Zorvik::Controls::v1 {

// Streams from a first-generation robot, which samples 400 times a second and sends every Nth sample as integers.
class SensorControl final : public StreamingSensorControl {
public:
    // Sends the first settings. Throws if the robot cannot stream.
    SensorControl(Toys::IToy& toy, const std::vector<Sensors::SensorGroup>& supportedSensors);

    std::uint16_t Interval() const override;
    void SetInterval(std::uint16_t milliseconds) override;

private:
    void SendSettings(Masks masks) override;
    void HandleAcknowledgement();
    void HandleSample(Toys::IToy& toy, const Commands::Async::SensorStreamingDataNotifyEventArgs& args);

    Commands::Zorvik::ISetDataStreamingCommand& _command;
    std::uint16_t _divisor = 0;
    std::uint16_t _numSamplesPerPacket = 0;
};

}  // namespace Zorvik::Controls::v1
