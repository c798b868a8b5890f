#pragma once

#include "app/robot/sensors/sensor_filter.h"

namespace ZorvikVune::RamExtensions {

struct AccelMagEventArgs {
    // In g.
    float Magnitude = 0;
    float RealtimeDelta = 0;
};

// Reports a large force on the robot, and then none for a while.
class AccelMagFilter final : public SensorFilter {
public:
    static void Describe(Engine::Schema<AccelMagFilter>& schema);

    AccelMagFilter() : SensorFilter(Stream::Accelerometer) {}

    float MinMagnitude() const { return _minMagnitude; }
    void SetMinMagnitude(float magnitude) { _minMagnitude = magnitude; }
    bool IsOnCooldown() const { return Engine::Time::RealNow() < _timeActivated + _secondsCooldown; }
    void StartCooldown() { _timeActivated = Engine::Time::RealNow(); }
    void ClearCooldown() { _timeActivated = 0; }

    Engine::Event<const AccelMagEventArgs&> LargeForceDetected;

private:
    void OnSample(Engine::Vec3 acceleration, float realtimeDelta) override;

    float _minMagnitude = 2.1f;
    float _secondsCooldown = 0.5f;
    double _timeActivated = 0;
};

// Tells bumps from shakes: the first force of a series is a bump, and several more in quick succession are a shake.
// For that the force filter's cool-down has to be shorter than the threshold here.
class BumpShakeFilter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BumpShakeFilter>& schema);

    // Real seconds since the start.
    double LastBumpTime() const { return _bumpTimestamp; }
    double LastShakeTime() const { return _shakeTimestamp; }

    // Each is raised before its wired counterpart.
    Engine::Event<BumpShakeFilter&> Bumped;
    Engine::Event<BumpShakeFilter&> Shook;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnLargeForce();

    Engine::Ref<AccelMagFilter> _accelMag;
    float _consecutiveShakeThreshold = 0.15f;
    int _consecutiveBumpsForShake = 3;
    float _shakeCooldown = 0.25f;
    Engine::WiredEvent<> _onBumped;
    Engine::WiredEvent<> _onShook;

    double _bumpTimestamp = 0;
    double _shakeTimestamp = 0;
    int _consecutiveBumpCount = 0;
};

}  // namespace ZorvikVune::RamExtensions
