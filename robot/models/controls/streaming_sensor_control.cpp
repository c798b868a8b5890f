#include "robot/models/controls/streaming_sensor_control.h"

#include <algorithm>
#include <stdexcept>

namespace Zorvik::Controls {

StreamingSensorControl::StreamingSensorControl(const std::vector<Sensors::SensorGroup>& supportedSensors)
    : _supportedSensorGroups(supportedSensors) {
    for (const Sensors::SensorGroup& description : supportedSensors) {
        if (std::ranges::count(_groups, description.GroupName, &Group::name) > 0) {
            throw std::invalid_argument("Two sensor groups are named " + description.GroupName);
        }
        Group group{.name = description.GroupName, .event = FindGroupEvent(description.GroupName)};
        for (const Sensors::Sensor& sensor : description.Sensors) {
            group.bits.standard |= description.Mask == Sensors::kStandardMask ? sensor.Bit : 0;
            group.bits.extended |= description.Mask == Sensors::kExtendedMask ? sensor.Bit : 0;
            group.modifiers.emplace_back(sensor.Modifier);
        }
        _groups.push_back(std::move(group));
    }
}

void StreamingSensorControl::SetCount(std::uint8_t count) {
    _count = count;
    UpdateRobot();
}

std::vector<std::string> StreamingSensorControl::SupportedSensorGroupNames() const {
    std::vector<std::string> names;
    for (const Group& group : _groups) {
        names.push_back(group.name);
    }
    return names;
}

std::vector<std::string> StreamingSensorControl::EnabledSensorGroupnames() const {
    std::vector<std::string> names;
    for (const Group& group : _groups) {
        if (group.isEnabled) {
            names.push_back(group.name);
        }
    }
    return names;
}

void StreamingSensorControl::Enable(const std::vector<std::string>& sensorGroupNames) {
    SetEnabled(sensorGroupNames, true);
}

void StreamingSensorControl::Disable(const std::vector<std::string>& sensorGroupNames) {
    SetEnabled(sensorGroupNames, false);
}

void StreamingSensorControl::DisableAll() {
    SetEnabled(SupportedSensorGroupNames(), false);
}

void StreamingSensorControl::SetEnabled(const std::vector<std::string>& names, bool isEnabled) {
    for (Group& group : _groups) {
        if (std::find(names.begin(), names.end(), group.name) != names.end()) {
            group.isEnabled = isEnabled;
        }
    }
    UpdateRobot();
}

void StreamingSensorControl::UpdateRobot() {
    _pending = {};
    for (const Group& group : _groups) {
        if (group.isEnabled) {
            _pending.standard |= group.bits.standard;
            _pending.extended |= group.bits.extended;
        }
    }
    SendSettings(_pending);
}

void StreamingSensorControl::Decode(std::span<const float> sample) {
    for (const Group& group : _groups) {
        if (!group.isEnabled) {
            continue;
        }
        const std::size_t size = group.modifiers.size();
        if (sample.size() < size) {
            return;
        }
        const bool isStreamed =
            (group.bits.standard & _acknowledged.standard) || (group.bits.extended & _acknowledged.extended);
        if (isStreamed && group.event) {
            _values.resize(size);
            for (std::size_t i = 0; i < size; ++i) {
                _values[i] = group.modifiers[i].Apply(sample[i]);
            }
            group.event->Raise(_values);
        }
        sample = sample.subspan(size);
    }
}

}  // namespace Zorvik::Controls
