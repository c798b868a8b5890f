#include "robot/models/sensor_data.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Zorvik::Sensors {

SensorDataArgs::SensorDataArgs(std::span<const float> data, std::size_t length) {
    if (data.data() == nullptr) {
        throw std::invalid_argument("No data provided!");
    }
    if (data.size() != length) {
        throw std::invalid_argument("Data length doesn't match expected length!");
    }
}

std::string SensorDataQuaternionArgs::ToString() const {
    return fmt::format("({:.7G}, {:.7G}, {:.7G}, {:.7G})", Q0, Q1, Q2, Q3);
}

std::string SensorDataLocatorArgs::ToString() const {
    return fmt::format("({:.7G}, {:.7G})", X, Y);
}

std::string SensorDataVelocityArgs::ToString() const {
    return fmt::format("({:.7G}, {:.7G})", X, Y);
}

std::string SensorDataBackEmfArgs::ToString() const {
    return fmt::format("(Left: {:.7G}, Right: {:.7G})", Left, Right);
}

}  // namespace Zorvik::Sensors
