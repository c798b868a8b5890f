/*
 * Connects the shared streaming code to a robot that takes its standard and extended masks in
 * separate commands and acknowledges each on its own. Nothing is sent on construction: the first
 * settings go out when the interval, the count or the enabled groups are set.
 */
#include "robot/models/controls/v2/sensor_control.h"

namespace Zorvik::Controls::v2 {

using namespace Commands::Sensor;

SensorControl::SensorControl(Toys::IToy& toy, const std::vector<Sensors::SensorGroup>& supportedSensors)
    : StreamingSensorControl(supportedSensors),
      _standard(dynamic_cast<ISetSensorStreamingMaskCommand&>(toy)),
      _extended(dynamic_cast<ISetExtendedSensorStreamingMaskCommand&>(toy)) {
    // All the casts come before the first subscription, so a robot that lacks one of the
    // interfaces throws with no handler attached.
    auto& standard = dynamic_cast<ISetSensorStreamingMaskResponse&>(toy);
    auto& extended = dynamic_cast<ISetExtendedSensorStreamingMaskResponse&>(toy);
    auto& stream = dynamic_cast<ISensorStreamingDataNotify&>(toy);
    standard.SetSensorStreamingMaskResponseHandler.Subscribe(this, [this] { AcknowledgeStandardMask(); });
    extended.SetExtendedSensorStreamingMaskResponseHandler.Subscribe(this, [this] { AcknowledgeExtendedMask(); });
    stream.SensorStreamingDataNotifyHandler.Subscribe(this, &SensorControl::HandleSample);
}

void SensorControl::SetInterval(std::uint16_t milliseconds) {
    _interval = milliseconds;
    UpdateRobot();
}

void SensorControl::SendSettings(Masks masks) {
    // An interval of 0 pauses the stream, so that no sample is made of one new mask and one old.
    _standard.SetSensorStreamingMask(0, Count(), masks.standard);
    _extended.SetExtendedSensorStreamingMask(masks.extended);
    // The standard mask is sent again because its command also carries the interval, which
    // restarts the stream once both masks are in place.
    _standard.SetSensorStreamingMask(_interval, Count(), masks.standard);
}

void SensorControl::HandleSample(Toys::IToy&, const SensorStreamingDataNotifyEventArgs& args) {
    Decode(args.SensorData);
}

}  // namespace Zorvik::Controls::v2
