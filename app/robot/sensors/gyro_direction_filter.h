#pragma once

#include "app/robot/sensors/sensor_filter.h"

namespace ZorvikVune::RamExtensions {

enum class GyroDirection { None, Up, Right, Down, Left, TopLeft, TopRight, BottomRight, BottomLeft };
ENUM_NAMES(GyroDirection, None, Up, Right, Down, Left, TopLeft, TopRight, BottomRight, BottomLeft);

// Reports in which of eight directions the robot is flicked, for each sample that is quick enough.
class GyroDirectionFilter final : public SensorFilter {
public:
    static void Describe(Engine::Schema<GyroDirectionFilter>& schema);

    GyroDirectionFilter() : SensorFilter(Stream::Gyroscope) {}

    // None if it lies exactly between two.
    static GyroDirection DirectionOf(Engine::Vec2 flick);

    // A flick starts no cool-down by itself.
    void StartCooldown(float durationSeconds) { _cooldownEnd = Engine::Time::RealNow() + durationSeconds; }
    bool IsCooldownDone() const { return Engine::Time::RealNow() >= _cooldownEnd; }

    Engine::Event<GyroDirection> GyroDirectionDetected;

private:
    void OnSample(Engine::Vec3 rate, float realtimeDelta) override;

    // Degrees a second.
    float _minGyroMagnitude = 75;
    double _cooldownEnd = 0;
};

}  // namespace ZorvikVune::RamExtensions
