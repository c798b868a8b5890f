#pragma once

#include "engine/core/color.h"
#include "engine/scene/wired_event.h"

namespace DriveModes::Golf {

// True when the user starts aiming, false when that ends.
using CalibrationStateChangedEvent = Engine::WiredEvent<bool>;

// A widget with which the user aims the robot.
class IAimNotifier {
public:
    virtual ~IAimNotifier() = default;

    virtual bool IsCalibrating() const = 0;
    virtual CalibrationStateChangedEvent& OnCalibrationStateChanged() = 0;
};

// Borrows the robot's main light, and gives it back in the user's colour.
class IColorSetter {
public:
    virtual ~IColorSetter() = default;

    virtual void SetColor(Engine::Color color) = 0;
    virtual void RestoreColor() = 0;
};

}  // namespace DriveModes::Golf
