/*
 * Converts between intervals in milliseconds and the robot's sample divisor, and passes settings,
 * acknowledgements and samples between the robot and the shared streaming code. One command
 * carries both masks, so a single response acknowledges both.
 */
#include "robot/models/controls/v1/sensor_control.h"

#include <algorithm>

namespace Zorvik::Controls::v1 {
namespace {

namespace Async = Commands::Async;
namespace Robot = Commands::Zorvik;

constexpr int kSamplesPerSecond = 400;
constexpr int kSmallestDivisor = 5;

}  // namespace

SensorControl::SensorControl(Toys::IToy& toy, const std::vector<Sensors::SensorGroup>& supportedSensors)
    : StreamingSensorControl(supportedSensors), _command(dynamic_cast<Robot::ISetDataStreamingCommand&>(toy)) {
    SetInterval(kDefaultIntervalMs);
    _numSamplesPerPacket = 1;
    dynamic_cast<Async::ISensorStreamingDataNotify&>(toy).SensorStreamingDataNotifyHandler.Subscribe(
        this, &SensorControl::HandleSample);
    dynamic_cast<Robot::ISetDataStreamingResponse&>(toy).SetDataStreamingResponseHandler.Subscribe(
        this, &SensorControl::HandleAcknowledgement);
}

std::uint16_t SensorControl::Interval() const {
    // A divisor of 10 gives 10 * 1000 / 400 = 25 ms. Fractions are cut, so the smallest divisor,
    // 5, reads as 12 ms rather than 12.5.
    return static_cast<std::uint16_t>(_divisor * 1000 / kSamplesPerSecond);
}

void SensorControl::SetInterval(std::uint16_t milliseconds) {
    // 25 ms gives 25 * 400 / 1000 = 10, while 1 ms gives 0 and is raised to 5. Only a requested 0
    // keeps a divisor of 0.
    const int divisor = std::max(milliseconds * kSamplesPerSecond / 1000, kSmallestDivisor);
    _divisor = static_cast<std::uint16_t>(milliseconds == 0 ? 0 : divisor);
    UpdateRobot();
}

void SensorControl::SendSettings(Masks masks) {
    _command.SetDataStreaming(_divisor, _numSamplesPerPacket, masks.standard, Count(), masks.extended);
}

void SensorControl::HandleAcknowledgement() {
    AcknowledgeStandardMask();
    AcknowledgeExtendedMask();
}

void SensorControl::HandleSample(Toys::IToy&, const Async::SensorStreamingDataNotifyEventArgs& args) {
    // Decode reads floats, so the integers are copied into a temporary vector, which lives until
    // Decode returns.
    Decode(std::vector<float>(args.SensorData.begin(), args.SensorData.end()));
}

}  // namespace Zorvik::Controls::v1
