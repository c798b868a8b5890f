#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune {

// Sits on a drive mode's button, and says whether this device or robot has to do without the mode.
class AbstractDriveModeRestrictor : public Engine::Component {
public:
    virtual bool IsRestricted() const = 0;
};

}  // namespace ZorvikVune
