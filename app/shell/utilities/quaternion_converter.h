#pragma once

#include "engine/core/math.h"
#include "robot/link/toys/toy_types.h"
#include "robot/models/sensor_data.h"

namespace ZorvikVune::QuaternionConverter {

// A robot's streamed attitude as a rotation of the scene, not normalised.
inline Engine::Quat GetWorldQuaternionFromZorvikQuaternionDataSensorArgs(
    const Zorvik::Sensors::SensorDataQuaternionArgs& attitude, Zorvik::Toys::ToyTypes toyType) {
    Engine::Quat rotation;
    rotation.x = -attitude.Q2;
    rotation.y = toyType == Zorvik::Toys::ToyTypes::ZorvikJexoPlus ? attitude.Q0 : -attitude.Q0;
    rotation.z = attitude.Q1;
    rotation.w = attitude.Q3;
    return rotation;
}

}  // namespace ZorvikVune::QuaternionConverter
