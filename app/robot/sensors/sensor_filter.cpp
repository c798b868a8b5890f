/*
 * Keeps one subscription to a sensor handler of the active robot and moves it when the robot
 * changes. Receive then hands each sample to the subclass's OnSample, with the time since the
 * last.
 */
#include "app/robot/sensors/sensor_filter.h"

namespace ZorvikVune::RamExtensions {

void SensorFilter::ActiveToyChanged(Zorvik::Toys::IToy* /*former*/, Zorvik::Toys::IToy* current) {
    StopListening();
    if (!current) {
        return;
    }
    _source = current->As<Zorvik::Controls::IToySensorControl>();
    if (!_source) {
        Engine::Log::Error("{} does not implement IToySensorControl", current->Name());
        return;
    }
    // Comes before the subscription, so that a subclass has its settings for this robot when the
    // first sample arrives.
    WhenListeningTo(*current);
    if (_stream == Stream::Gyroscope) {
        _source->SensorControl().SensorDataGyroscopeHandler.Subscribe(this, &SensorFilter::Receive);
    } else {
        _source->SensorControl().SensorDataAccelerationHandler.Subscribe(this, &SensorFilter::Receive);
    }
}

void SensorFilter::StopListening() {
    // Emptying _source first makes a second call harmless, as when a robot disconnects and the
    // active robot then changes.
    const auto source = std::exchange(_source, nullptr);
    if (source && _stream == Stream::Gyroscope) {
        source->SensorControl().SensorDataGyroscopeHandler.Unsubscribe(this, &SensorFilter::Receive);
    } else if (source) {
        source->SensorControl().SensorDataAccelerationHandler.Unsubscribe(this, &SensorFilter::Receive);
    }
}

void SensorFilter::Receive(const Zorvik::Sensors::SensorData3AxisArgs& sample) {
    const double now = Engine::Time::RealNow();
    // The very first sample is measured against itself and gives 0. The time is kept when the
    // robot changes, so the next robot's first sample carries the whole gap.
    const double before = std::exchange(_lastSampleTime, now).value_or(now);
    OnSample({sample.X, sample.Y, sample.Z}, static_cast<float>(now - before));
}

}  // namespace ZorvikVune::RamExtensions
