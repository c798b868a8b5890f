#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "robot/models/sensor_data.h"

namespace Zorvik::Controls {

class ISensorControl;

// The event of one sensor group, whatever its record.
class SensorGroupEvent {
public:
    SensorGroupEvent(ISensorControl& control, const char* groupName);
    SensorGroupEvent(const SensorGroupEvent&) = delete;
    SensorGroupEvent& operator=(const SensorGroupEvent&) = delete;
    virtual ~SensorGroupEvent() = default;

    const char* GroupName() const { return _groupName; }
    virtual void Raise(std::span<const float> values) = 0;

protected:
    void SetStreaming(bool isStreaming);
    bool IsStreaming() const { return _isStreaming; }

private:
    ISensorControl& _control;
    const char* _groupName;
    bool _isStreaming = false;
};

// The first subscriber makes the robot stream the group, and the last one to leave, or to die, stops it.
template <class Record>
class SensorEvent final : public SensorGroupEvent {
public:
    using SensorGroupEvent::SensorGroupEvent;

    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        if (!_event.HasSubscribers()) {
            SetStreaming(true);
        }
        _event.Subscribe(owner, std::move(function));
    }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        _event.Unsubscribe(owner, method);
        if (!_event.HasSubscribers()) {
            SetStreaming(false);
        }
    }

private:
    void Raise(std::span<const float> values) override {
        if (_event.HasSubscribers()) {
            _event.Raise(Record(values));
        } else if (IsStreaming()) {
            SetStreaming(false);
        }
    }

    Engine::Event<const Record&> _event;
};

// Turns a robot's sensor stream into one event for each group of sensors.
class ISensorControl {
    friend class SensorGroupEvent;

    std::vector<SensorGroupEvent*> _groupEvents;  // Ahead of the events, which enter themselves.

public:
    virtual ~ISensorControl() = default;

    // Milliseconds between samples.
    virtual std::uint16_t Interval() const = 0;
    virtual void SetInterval(std::uint16_t milliseconds) = 0;

    // How many samples the robot sends before it stops; 0 for no end.
    virtual std::uint8_t Count() const = 0;
    virtual void SetCount(std::uint8_t count) = 0;

    virtual std::vector<std::string> SupportedSensorGroupNames() const = 0;
    virtual std::vector<std::string> EnabledSensorGroupnames() const = 0;

    // Names of groups that the model lacks are passed over.
    virtual void Enable(const std::vector<std::string>& sensorGroupNames) = 0;
    virtual void Disable(const std::vector<std::string>& sensorGroupNames) = 0;
    virtual void DisableAll() = 0;

    SensorEvent<Sensors::SensorDataAccelerationArgs> SensorDataAccelerationHandler{*this, "accelerometer"};
    SensorEvent<Sensors::SensorDataAccelOneArgs> SensorDataAccelOneHandler{*this, "accelOne"};
    SensorEvent<Sensors::SensorDataAmbientLightArgs> SensorDataAmbientLightHandler{*this, "ambientLight"};
    SensorEvent<Sensors::SensorDataAttitudeArgs> SensorDataAttitudeHandler{*this, "attitude"};
    SensorEvent<Sensors::SensorDataCoreTimeArgs> SensorDataCoreTimeHandler{*this, "coreTime"};
    SensorEvent<Sensors::SensorDataGyroscopeArgs> SensorDataGyroscopeHandler{*this, "gyroscope"};
    SensorEvent<Sensors::SensorDataLocatorArgs> SensorDataLocatorHandler{*this, "locator"};
    SensorEvent<Sensors::SensorDataQuaternionArgs> SensorDataQuaternionHandler{*this, "quaternion"};
    SensorEvent<Sensors::SensorDataSpeedArgs> SensorDataSpeedHandler{*this, "speed"};
    SensorEvent<Sensors::SensorDataVelocityArgs> SensorDataVelocityHandler{*this, "velocity"};

protected:
    // Null for a group that has no event.
    SensorGroupEvent* FindGroupEvent(const std::string& groupName) const;
};

class IToySensorControl {
public:
    virtual ~IToySensorControl() = default;

    virtual ISensorControl& SensorControl() = 0;
};

}  // namespace Zorvik::Controls
