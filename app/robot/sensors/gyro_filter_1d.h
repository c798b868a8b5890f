#pragma once

#include <string>
#include <vector>

#include "app/robot/sensors/sensor_filter.h"
#include "app/shell/dev/tunables.h"
#include "app/shell/utilities/toy_type_float_pair.h"

namespace ZorvikVune::RamExtensions {

struct Gyro1DEventArgs {
    // Degrees a second, scaled.
    float Value = 0;

    // Real seconds since the sample before; 0 for the first.
    float RealtimeDelta = 0;
};

// The twist of a robot that is held in the hand: one axis of its gyroscope.
class GyroFilter1D final : public SensorFilter, public DevUtilities::IFloatTunable {
public:
    static void Describe(Engine::Schema<GyroFilter1D>& schema);

    GyroFilter1D() : SensorFilter(Stream::Gyroscope) {}

    float GyroScale() const { return _gyroScale; }
    void SetGyroScale(float scale) { _gyroScale = scale; }
    SensorAxis GyroAxis() const { return _gyroAxis; }
    void SetGyroAxis(SensorAxis axis) { _gyroAxis = axis; }

    float TunableFloat() const override { return _gyroScale; }
    void SetTunableFloat(float value) override { _gyroScale = value; }
    std::string TunableFloatDescription() const override { return _floatTunableDescription; }

    Engine::Event<const Gyro1DEventArgs&> RelativeDegrees;

private:
    void WhenListeningTo(Zorvik::Toys::IToy& toy) override;
    void OnSample(Engine::Vec3 sample, float realtimeDelta) override;

    float _gyroScale = 0.8f;
    SensorAxis _gyroAxis = SensorAxis::Z;

    // A model's scale stays in force for later robots that have none of their own.
    std::vector<ToyTypeFloatPair> _botSpecificScaleOverrides;
    std::string _floatTunableDescription;
};

}  // namespace ZorvikVune::RamExtensions
