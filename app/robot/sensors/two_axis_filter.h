#pragma once

#include "app/robot/sensors/sensor_filter.h"

namespace ZorvikVune::RamExtensions {

// Two axes of a sample as x and y, each by its own scale.
inline Engine::Vec2 FilterAxis(SensorAxis forX, SensorAxis forY, Engine::Vec3 value, Engine::Vec2 scale) {
    return {FilterAxis(forX, value, scale.x), FilterAxis(forY, value, scale.y)};
}

inline Engine::Vec2 FilterAxis(SensorAxis forX, SensorAxis forY, Engine::Vec3 value, float scale = 1) {
    return FilterAxis(forX, forY, value, Engine::Vec2(scale));
}

}  // namespace ZorvikVune::RamExtensions
