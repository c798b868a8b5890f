#pragma once

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace Engine {

// In the phone's own axes: x to the right of the screen, y to its top, z out of it. The default is a phone lying face
// up.
struct MotionReading {
    Vec3 gravity{0, 0, -1};       // In g; y is -1 when the phone stands upright.
    Vec3 acceleration{0, 0, -1};  // In g, gravity included.
    Vec3 rotationRate;            // Radians a second, without bias.
    Quat attitude{1, 0, 0, 0};
};

// The phone's motion sensors, which the host feeds, and its vibrator. Without a gyroscope only the accelerometer reads.
class Motion final : public System {
public:
    void SetReading(const MotionReading& reading) { _reading = reading; }

    Vec3 Acceleration() const { return _reading.acceleration; }
    Vec3 Gravity() const;
    Vec3 RotationRate() const;
    Quat Attitude() const;

    bool HasGyroscope() const;
    bool IsGyroscopeEnabled() const { return _gyroscopeEnabled; }
    void SetGyroscopeEnabled(bool enabled) { _gyroscopeEnabled = enabled; }

    // How often the app wishes for readings; the host gives one each frame.
    float GyroscopeIntervalSeconds() const { return _gyroscopeIntervalSeconds; }
    void SetGyroscopeIntervalSeconds(float seconds) { _gyroscopeIntervalSeconds = seconds; }

    void Vibrate() { ++_vibrationCount; }
    int VibrationCount() const { return _vibrationCount; }

private:
    bool IsGyroscopeReading() const { return _gyroscopeEnabled && HasGyroscope(); }

    MotionReading _reading;
    bool _gyroscopeEnabled = true;
    float _gyroscopeIntervalSeconds = 0;
    int _vibrationCount = 0;
};

}  // namespace Engine
