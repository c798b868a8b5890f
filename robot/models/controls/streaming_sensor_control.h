#pragma once

#include <vector>

#include "robot/models/controls/sensor_control.h"
#include "robot/models/controls/sensor_modifier.h"
#include "robot/models/sensor_group.h"

namespace Zorvik::Controls {

// What the sensor controls of both generations share: the enabled groups, their masks, and the cutting of a sample.
//
// The enabled groups change at once but the masks only when the robot acknowledges them, so a sample that is already on
// its way may be cut at the wrong places.
class StreamingSensorControl : public ISensorControl, public Engine::Tracked {
public:
    std::uint8_t Count() const final { return _count; }
    void SetCount(std::uint8_t count) final;
    const std::vector<Sensors::SensorGroup>& SupportedSensorGroups() const { return _supportedSensorGroups; }
    std::vector<std::string> SupportedSensorGroupNames() const final;
    std::vector<std::string> EnabledSensorGroupnames() const final;
    void Enable(const std::vector<std::string>& sensorGroupNames) final;
    void Disable(const std::vector<std::string>& sensorGroupNames) final;
    void DisableAll() final;

protected:
    static constexpr std::uint16_t kDefaultIntervalMs = 25;

    struct Masks {
        std::uint32_t standard = 0;
        std::uint32_t extended = 0;
    };

    // The groups stand in the order in which the robot streams them. Throws if two have one name.
    explicit StreamingSensorControl(const std::vector<Sensors::SensorGroup>& supportedSensors);

    // Sends the settings, whether or not they have changed.
    void UpdateRobot();
    virtual void SendSettings(Masks masks) = 0;

    void AcknowledgeStandardMask() { _acknowledged.standard = _pending.standard; }
    void AcknowledgeExtendedMask() { _acknowledged.extended = _pending.extended; }
    // Hears nothing of a sample that holds a value which is not finite, or is far beyond what its group can read.
    void Decode(std::span<const float> sample);

private:
    struct Group {
        std::string name;
        Masks bits;
        std::vector<SensorModifier> modifiers;  // One for each sensor.
        float limit = 0;                        // Of any value's size, once modified.
        SensorGroupEvent* event = nullptr;
        bool isEnabled = false;
    };

    void SetEnabled(const std::vector<std::string>& names, bool isEnabled);
    void RefuseSample(const std::string& groupName, float value);

    std::vector<Sensors::SensorGroup> _supportedSensorGroups;
    std::vector<Group> _groups;
    Masks _pending;
    Masks _acknowledged;
    std::uint8_t _count = 0;
    // Kept from sample to sample for their memory.
    std::vector<float> _values;
    std::vector<const Group*> _heard;
    int _refusedSamples = 0;
};

}  // namespace Zorvik::Controls
