/*
 * Decides when a robot's next sensor sample is due and packs the chosen readings into bytes. Two
 * tables, one for each generation of models, give the mask and bits that select a sensor, the
 * function that reads it and its scale. Sample and GroupNames walk the same table, so its order
 * sets both the byte layout and the order of the names. The masks have a meaning only together
 * with the table of the robot's model.
 */
#include "native/simulation/sensor_stream.h"

#include <span>

namespace Simulation {
namespace {

struct Reading : Motion {
    float yawSign;
    float uptimeMs;
};

using Values = std::array<float, 4>;

// Sensors with neighbouring bits of one mask, the first at the highest.
struct Group {
    std::string_view name;
    size_t mask;
    uint32_t firstBit;
    size_t size;
    float scale;
    Values (*read)(const Reading&);

    // Attitude starts at 0x40000, so its three sensors have the bits 0x40000, 0x20000 and 0x10000.
    uint32_t Bit(size_t sensor) const { return firstBit >> sensor; }
};

Values Quaternion(const Reading& reading) {
    const glm::quat& turn = reading.rotation;
    return {reading.yawSign * turn.y, turn.z, -turn.x, turn.w};
}
Values Attitude(const Reading& reading) {
    return {reading.pitch, reading.roll, reading.yaw};
}
Values Accelerometer(const Reading& reading) {
    return {reading.acceleration.x, reading.acceleration.y, reading.acceleration.z};
}
Values AccelOne(const Reading& reading) {
    return {glm::length(reading.acceleration)};
}
Values Gyroscope(const Reading& reading) {
    return {reading.gyro.x, reading.gyro.y, reading.gyro.z};
}
Values Locator(const Reading& reading) {
    return {reading.locator.x, reading.locator.y};
}
Values Velocity(const Reading& reading) {
    return {reading.velocity.x, reading.velocity.y};
}
// Twice the same value, because backEmf has two sensors; the speed groups have a size of 1 and
// take only the first.
Values Speed(const Reading& reading) {
    return {glm::length(reading.velocity), glm::length(reading.velocity)};
}
Values CoreTime(const Reading& reading) {
    return {reading.uptimeMs};
}
Values AmbientLight(const Reading&) {
    return {SensorStream::kAmbientLux};
}

// Both tables are in the order of the stream.
constexpr Group kFirstGeneration[] = {
    {"attitude", 0, 0x40000, 3, 1, Attitude},
    {"accelerometer", 0, 0x8000, 3, 4096, Accelerometer},
    {"gyroscope", 0, 0x1000, 3, 10, Gyroscope},
    {"backEmf", 0, 0x40, 2, 100, Speed},
    {"quaternion", 1, 0x80000000, 4, 10000, Quaternion},
    {"locator", 1, 0x8000000, 2, 100, Locator},
    {"accelOne", 1, 0x2000000, 1, 1000, AccelOne},
    {"velocity", 1, 0x1000000, 2, 1000, Velocity},
    {"speed", 1, 0x400000, 1, 1000, Speed},
};
// The gyroscope has the same bit as the start of the quaternion, and only the mask index keeps
// them apart.
constexpr Group kSecondGeneration[] = {
    {"quaternion", 0, 0x2000000, 4, 1, Quaternion},
    {"attitude", 0, 0x40000, 3, 1, Attitude},
    {"accelerometer", 0, 0x8000, 3, 1, Accelerometer},
    {"accelOne", 0, 0x200, 1, 1, AccelOne},
    {"locator", 0, 0x40, 2, 1, Locator},
    {"velocity", 0, 0x10, 2, 1, Velocity},
    {"speed", 0, 0x4, 1, 1, Speed},
    {"coreTime", 0, 0x2, 1, 1, CoreTime},
    {"gyroscope", 1, 0x2000000, 3, 1, Gyroscope},
    {"ambientLight", 1, 0x40000, 1, 1, AmbientLight},
};

std::span<const Group> GroupsOf(const ModelFacts& model) {
    // One arm names the span type because the tables differ in length, and two such arrays have no
    // common type.
    return model.firstGeneration ? std::span<const Group>(kFirstGeneration) : kSecondGeneration;
}

}  // namespace

bool SensorStream::Advance(float milliseconds) {
    if (intervalMs <= 0 || (masks[0] | masks[1]) == 0) {
        return false;
    }
    elapsedMs += milliseconds;
    if (elapsedMs < intervalMs) {
        return false;
    }
    // The remainder counts towards the next sample, but missed ones are not made up: with an
    // interval of 20, 65 ms gives one sample and leaves 5. This must come before the interval may
    // be zeroed below, as fmod by 0 is NaN.
    elapsedMs = std::fmod(elapsedMs, intervalMs);
    // The last counted sample is still reported as due. The interval has to mark the end, since a
    // count of 0 means endless.
    if (count > 0 && --count == 0) {
        intervalMs = 0;
    }
    return true;
}

Bytes SensorStream::Sample(const ModelFacts& model, const Motion& motion, float uptimeMs) const {
    const Reading reading{motion, model.model == Model::JexoPlus ? 1.0f : -1.0f, uptimeMs};
    Writer sample;
    for (const Group& group : GroupsOf(model)) {
        const Values values = group.read(reading);
        for (size_t sensor = 0; sensor < group.size; ++sensor) {
            if (masks[group.mask] & group.Bit(sensor)) {
                // In the first generation a speed of 1.5 becomes 1500 as speed and 150 in each
                // backEmf sensor.
                const float value = values[sensor] * group.scale;
                model.firstGeneration ? sample.SaturatedI16(value) : sample.F32(value);
            }
        }
    }
    // A member of a local is not moved on return by itself, so this saves a copy.
    return std::move(sample.bytes);
}

std::vector<std::string> SensorStream::GroupNames(const ModelFacts& model) const {
    std::vector<std::string> names;
    for (const Group& group : GroupsOf(model)) {
        if (intervalMs > 0 && (masks[group.mask] & group.firstBit)) {
            names.emplace_back(group.name);
        }
    }
    return names;
}

}  // namespace Simulation
