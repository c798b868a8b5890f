/*
 * Links each sensor group's event to its control: the event enters itself in the control's list,
 * switches its group by name, and is found again by that name.
 */
#include "robot/models/controls/sensor_control.h"

namespace Zorvik::Controls {

SensorGroupEvent::SensorGroupEvent(ISensorControl& control, const char* groupName)
    : _control(control), _groupName(groupName) {
    control._groupEvents.push_back(this);
}

void SensorGroupEvent::SetStreaming(bool isStreaming) {
    // Set first, so that a Raise during the call sees the new state.
    _isStreaming = isStreaming;
    if (isStreaming) {
        _control.Enable({_groupName});
    } else {
        _control.Disable({_groupName});
    }
}

SensorGroupEvent* ISensorControl::FindGroupEvent(const std::string& groupName) const {
    for (SensorGroupEvent* event : _groupEvents) {
        if (groupName == event->GroupName()) {
            return event;
        }
    }
    return nullptr;
}

}  // namespace Zorvik::Controls
