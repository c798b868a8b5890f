/*
 * Keeps the robot's sensor stream and the listeners in step. Changes to the enabled groups or the
 * count go out as masks through SendSettings, and samples come back through Decode, which cuts
 * them into groups and raises their events. _pending holds the masks last sent, and _acknowledged
 * takes them over when a derived class reports the robot's reply; a group is heard only if one of
 * its bits is acknowledged. The order of _groups decides which values belong to which group, so it
 * has to match the robot's.
 */
#include "robot/models/controls/streaming_sensor_control.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"

namespace Zorvik::Controls {
namespace {

constexpr const char* kQuaternion = "quaternion";
constexpr float kMostQuaternionError = 0.5f;  // Of its squared length.

// Well beyond what each group can read, once its modifiers are applied; a value past it comes from a garbled sample.
float LimitOf(const std::string& groupName) {
    static const std::map<std::string, float, std::less<>> kLimits = {
        {"accelerometer", 64},   // g
        {"accelOne", 64},        // g
        {"ambientLight", 1e6f},  // lux
        {"attitude", 360},       // degrees
        {"backEmf", 1e5f},       // the motors' own unit
        {"gyroscope", 1e4f},     // degrees a second
        {"locator", 1e6f},       // centimetres
        {kQuaternion, 1.01f},    // a component of a unit quaternion
        {"speed", 1e5f},         // the robot's own unit
        {"velocity", 1e5f},      // centimetres a second
    };
    const auto found = kLimits.find(groupName);
    // A group without an entry gets the largest float, so its values are refused only when they
    // are infinite or not a number.
    return found == kLimits.end() ? std::numeric_limits<float>::max() : found->second;
}

}  // namespace

StreamingSensorControl::StreamingSensorControl(const std::vector<Sensors::SensorGroup>& supportedSensors)
    : _supportedSensorGroups(supportedSensors) {
    for (const Sensors::SensorGroup& description : supportedSensors) {
        // Groups are enabled and disabled by name, so a name has to pick out exactly one.
        if (std::ranges::count(_groups, description.GroupName, &Group::name) > 0) {
            throw std::invalid_argument("Two sensor groups are named " + description.GroupName);
        }
        Group group{.name = description.GroupName,
                    .limit = LimitOf(description.GroupName),
                    .event = FindGroupEvent(description.GroupName)};
        for (const Sensors::Sensor& sensor : description.Sensors) {
            // A group's bits all go into the one mask it names, and the other stays 0: sensors
            // with bits 4 and 8 in the standard mask give standard 12 and extended 0.
            group.bits.standard |= description.Mask == Sensors::kStandardMask ? sensor.Bit : 0;
            group.bits.extended |= description.Mask == Sensors::kExtendedMask ? sensor.Bit : 0;
            // Decode takes the number of modifiers as the number of values the group fills in a
            // sample, so each sensor adds one. A malformed modifier text throws from here.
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
        // Names that match no group are passed over silently. The settings are sent once after the
        // loop, however many names there are.
        if (std::find(names.begin(), names.end(), group.name) != names.end()) {
            group.isEnabled = isEnabled;
        }
    }
    UpdateRobot();
}

void StreamingSensorControl::UpdateRobot() {
    // Built afresh, so that the bits of disabled groups drop out, and stored before sending,
    // because an acknowledgement copies whatever _pending holds at that moment.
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
    // Every value is checked before any is heard, so that a garbled sample reaches no one.
    _values.clear();
    _heard.clear();
    for (const Group& group : _groups) {
        // A disabled group takes up no room in the sample, so nothing is cut off for it.
        if (!group.isEnabled) {
            continue;
        }
        const std::size_t size = group.modifiers.size();
        // A sample that ends early still counts for the groups before this one, which are raised
        // below.
        if (sample.size() < size) {
            break;
        }
        const bool isStreamed =
            (group.bits.standard & _acknowledged.standard) || (group.bits.extended & _acknowledged.extended);
        if (isStreamed && group.event) {
            float squares = 0;
            for (std::size_t i = 0; i < size; ++i) {
                const float value = group.modifiers[i].Apply(sample[i]);
                // Written as a negated "<=" because every comparison with NaN is false: this way
                // NaN is refused along with values that are too large.
                if (!(std::abs(value) <= group.limit)) {
                    RefuseSample(group.name, value);
                    return;
                }
                _values.push_back(value);
                squares += value * value;
            }
            // A turn that is far from a unit quaternion, such as one of zeros, has no direction.
            if (group.name == kQuaternion && std::abs(squares - 1) > kMostQuaternionError) {
                RefuseSample(group.name, std::sqrt(squares));
                return;
            }
            _heard.push_back(&group);
        }
        // A group that was not heard, for want of an acknowledged bit or an event, is still cut
        // off here, so that the next group starts at its own values.
        sample = sample.subspan(size);
    }
    // _values holds the heard groups back to back in the order of _heard: groups of 3 and 4 values
    // get the first 3 and the next 4. The spans point into _values, which the next sample
    // overwrites, so a listener that keeps the values must copy them.
    std::span<const float> values = _values;
    for (const Group* group : _heard) {
        const std::size_t size = group->modifiers.size();
        group->event->Raise(values.first(size));
        values = values.subspan(size);
    }
}

void StreamingSensorControl::RefuseSample(const std::string& groupName, float value) {
    // Only the first refusal is logged, as a bad stream could otherwise fill the log at the sample
    // rate.
    if (_refusedSamples++ == 0) {
        Engine::Log::Warning("Ignoring sensor samples that read {} for {}, and those like them", value, groupName);
    }
}

}  // namespace Zorvik::Controls
