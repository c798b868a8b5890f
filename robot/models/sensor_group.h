#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorvik::Sensors {

// One value of a robot's stream.
struct Sensor {
    std::uint32_t Bit = 0;
    std::string Name;
    std::string Modifier;  // What is done to the raw value, like "@var * 100.0"; empty for nothing.
};

inline constexpr std::uint8_t kStandardMask = 1;
inline constexpr std::uint8_t kExtendedMask = 2;

// Sensors that are streamed together, in the order in which they come.
struct SensorGroup {
    std::string GroupName;
    std::uint8_t Mask = kStandardMask;  // The streaming mask that the sensors' bits belong to.
    std::vector<Sensor> Sensors;
};

// Sensors that take one bit each, from `firstBit` downwards.
inline SensorGroup MakeGroup(const char* groupName, std::uint8_t mask, std::uint32_t firstBit,
                             std::initializer_list<const char*> sensorNames, const char* modifier = "") {
    SensorGroup group{groupName, mask};
    for (const char* name : sensorNames) {
        group.Sensors.push_back({firstBit >> group.Sensors.size(), name, modifier});
    }
    return group;
}

}  // namespace Zorvik::Sensors
