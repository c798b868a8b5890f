#pragma once

#include <span>
#include <string>

// What a group of sensors reads at one moment.
namespace Zorvik::Sensors {

// Throws unless there are as many values as the record has fields.
class SensorDataArgs {
protected:
    SensorDataArgs(std::span<const float> data, std::size_t length);
};

struct SensorData3AxisArgs : SensorDataArgs {
    explicit SensorData3AxisArgs(std::span<const float> data)
        : SensorDataArgs(data, 3), X(data[0]), Y(data[1]), Z(data[2]) {}

    float X, Y, Z;
};

// In g.
struct SensorDataAccelerationArgs : SensorData3AxisArgs {
    using SensorData3AxisArgs::SensorData3AxisArgs;
};

// In degrees a second.
struct SensorDataGyroscopeArgs : SensorData3AxisArgs {
    using SensorData3AxisArgs::SensorData3AxisArgs;
};

// In degrees.
struct SensorDataAttitudeArgs : SensorDataArgs {
    explicit SensorDataAttitudeArgs(std::span<const float> data)
        : SensorDataArgs(data, 3), Pitch(data[0]), Roll(data[1]), Yaw(data[2]) {}

    float Pitch, Roll, Yaw;
};

struct SensorDataQuaternionArgs : SensorDataArgs {
    explicit SensorDataQuaternionArgs(std::span<const float> data)
        : SensorDataArgs(data, 4), Q0(data[0]), Q1(data[1]), Q2(data[2]), Q3(data[3]) {}

    std::string ToString() const;

    float Q0, Q1, Q2, Q3;
};

// In centimetres.
struct SensorDataLocatorArgs : SensorDataArgs {
    explicit SensorDataLocatorArgs(std::span<const float> data) : SensorDataArgs(data, 2), X(data[0]), Y(data[1]) {}

    std::string ToString() const;

    float X, Y;
};

// In centimetres a second.
struct SensorDataVelocityArgs : SensorDataArgs {
    explicit SensorDataVelocityArgs(std::span<const float> data) : SensorDataArgs(data, 2), X(data[0]), Y(data[1]) {}

    std::string ToString() const;

    float X, Y;
};

struct SensorDataBackEmfArgs : SensorDataArgs {
    explicit SensorDataBackEmfArgs(std::span<const float> data)
        : SensorDataArgs(data, 2), Left(data[0]), Right(data[1]) {}

    std::string ToString() const;

    float Left, Right;
};

struct SensorDataAccelOneArgs : SensorDataArgs {
    explicit SensorDataAccelOneArgs(std::span<const float> data) : SensorDataArgs(data, 1), AccelOne(data[0]) {}

    float AccelOne;
};

struct SensorDataAmbientLightArgs : SensorDataArgs {
    explicit SensorDataAmbientLightArgs(std::span<const float> data) : SensorDataArgs(data, 1), AmbientLight(data[0]) {}

    float AmbientLight;
};

struct SensorDataCoreTimeArgs : SensorDataArgs {
    explicit SensorDataCoreTimeArgs(std::span<const float> data) : SensorDataArgs(data, 1), Time(data[0]) {}

    float Time;
};

struct SensorDataSpeedArgs : SensorDataArgs {
    explicit SensorDataSpeedArgs(std::span<const float> data) : SensorDataArgs(data, 1), Speed(data[0]) {}

    float Speed;
};

}  // namespace Zorvik::Sensors
