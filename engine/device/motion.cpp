/*
 * Answers gyroscope readings, with resting defaults while the gyroscope is absent or switched off.
 */
#include "engine/device/motion.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace Engine {

Vec3 Motion::Gravity() const {
    return IsGyroscopeReading() ? _reading.gravity : Vec3();
}

Vec3 Motion::RotationRate() const {
    return IsGyroscopeReading() ? _reading.rotationRate : Vec3();
}

Quat Motion::Attitude() const {
    // The default attitude is that of a phone lying flat.
    return IsGyroscopeReading() ? _reading.attitude : MotionReading().attitude;
}

bool Motion::HasGyroscope() const {
    return Use<Device>().Profile().gyroscope;
}

}  // namespace Engine
