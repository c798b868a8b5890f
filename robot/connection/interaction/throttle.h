#pragma once

#include <string>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "robot/link/toys/toy.h"

namespace ZorvikRam::ToyInteraction {

// The base of a component that keeps one stored number for each robot.
class AbstractThrottle : public Engine::Component {
public:
    float GetValue(const Zorvik::Toys::IToy& toy) const {
        return Engine::Use<Engine::Preferences>().GetFloat(KeyName(toy), DefaultValue(toy));
    }

    void SetValue(const Zorvik::Toys::IToy& toy, float value) const {
        Engine::Use<Engine::Preferences>().SetFloat(KeyName(toy), value);
    }

protected:
    virtual float DefaultValue(const Zorvik::Toys::IToy& toy) const = 0;
    virtual std::string KeyName(const Zorvik::Toys::IToy& toy) const = 0;
};

}  // namespace ZorvikRam::ToyInteraction
