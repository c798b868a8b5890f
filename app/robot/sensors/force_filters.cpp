/*
 * Turns accelerometer samples into bumps and shakes in two stages. AccelMagFilter raises an event
 * for a force that is large enough and then starts its cool-down; BumpShakeFilter listens to that
 * event while enabled and sorts the forces by the time between them.
 */
#include "app/robot/sensors/force_filters.h"

namespace ZorvikVune::RamExtensions {

REGISTER_COMPONENT(AccelMagFilter);
REGISTER_COMPONENT(BumpShakeFilter);

void AccelMagFilter::Describe(Engine::Schema<AccelMagFilter>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("minMagnitude", &AccelMagFilter::_minMagnitude)
        .Field("secondsCooldown", &AccelMagFilter::_secondsCooldown)
        .Operation("StartCooldown", &AccelMagFilter::StartCooldown)
        .Operation("ClearCooldown", &AccelMagFilter::ClearCooldown);
}

void AccelMagFilter::OnSample(Engine::Vec3 acceleration, float realtimeDelta) {
    // Comparing squares spares the square root for samples that are too small.
    const bool isLarge = glm::dot(acceleration, acceleration) >= _minMagnitude * _minMagnitude;
    if (isLarge && !IsOnCooldown() && LargeForceDetected.HasSubscribers()) {
        // Started before the event, so that a handler's ClearCooldown is not overwritten. A force
        // that nobody listens for starts no cool-down.
        StartCooldown();
        LargeForceDetected.Raise({glm::length(acceleration), realtimeDelta});
    }
}

void BumpShakeFilter::Describe(Engine::Schema<BumpShakeFilter>& schema) {
    schema.Field("accelMag", &BumpShakeFilter::_accelMag)
        .Field("consecutiveShakeThreshold", &BumpShakeFilter::_consecutiveShakeThreshold)
        .Field("consecutiveBumpsForShake", &BumpShakeFilter::_consecutiveBumpsForShake)
        .Field("shakeCooldown", &BumpShakeFilter::_shakeCooldown)
        .Field("onBumped", &BumpShakeFilter::_onBumped)
        .Field("onShook", &BumpShakeFilter::_onShook);
}

void BumpShakeFilter::WhenEnabled() {
    _accelMag->LargeForceDetected.Subscribe(this, &BumpShakeFilter::OnLargeForce);
    // A series that was cut off by disabling must not go on after enabling.
    _bumpTimestamp = 0;
    _shakeTimestamp = 0;
    _consecutiveBumpCount = 0;
}

void BumpShakeFilter::WhenDisabled() {
    if (_accelMag) {
        _accelMag->LargeForceDetected.UnsubscribeAll(this);
    }
}

// With a threshold of 0.15 and 3 bumps for a shake, forces at 10.0, 10.1, 10.2 and 10.3 seconds
// give a bump at the first and a shake at the fourth, when the count reaches 3.
void BumpShakeFilter::OnLargeForce() {
    const double now = Engine::Time::RealNow();
    // The timestamp moves with each large force, so the gap is measured from the force before and
    // not from the start of the series.
    const bool isConsecutive = now - std::exchange(_bumpTimestamp, now) <= _consecutiveShakeThreshold;
    _consecutiveBumpCount += isConsecutive;
    // Neither event is raised this soon after a shake, but consecutive forces have been counted
    // already and help towards the next one.
    if (now - _shakeTimestamp < _shakeCooldown) {
        return;
    }
    if (!isConsecutive) {
        _consecutiveBumpCount = 0;
        Bumped.Raise(*this);
        _onBumped.Invoke();
    } else if (_consecutiveBumpCount >= _consecutiveBumpsForShake) {
        _consecutiveBumpCount = 0;
        _shakeTimestamp = now;
        Shook.Raise(*this);
        _onShook.Invoke();
    }
}

}  // namespace ZorvikVune::RamExtensions
