#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy.h"

namespace Plugins::ZorvikRAM::Scripts::ToyInteraction {

enum class LightPosition { Front, Body, Back, Display };

using LightColors = std::vector<std::pair<LightPosition, Engine::Color>>;

// Turns colours at logical positions into each model's light commands, at the user's brightness. The colours of recent
// calls are remembered, for whichever robot, and go out again with each new one.
class RobotLightApplicatorSingleton final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RobotLightApplicatorSingleton>& schema);

    // Made on first use. Empty once the app is shutting down.
    static Engine::Ref<RobotLightApplicatorSingleton> Instance();

    // The key under which a robot's brightness is stored.
    static std::string BrightnessPrefsKey(const Zorvik::Toys::IToy& toy) { return "Brightness_" + toy.Name(); }

    // 0 to 1. It is that of the robot that was last ready, until it is set.
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness) { _brightness = brightness; }

    // The colours' alpha is not used. With `isVuneUserColor` the small robot keeps the colour as its own.
    void SetLights(const LightColors& colors, Zorvik::Toys::IToy* toy, bool isVuneUserColor, float minBrightness);

    // Sends those positions no more with later calls, until they are set again: for a robot that was told to show a
    // colour of its own there.
    void ForgetLights(std::initializer_list<LightPosition> positions);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    void LoadBrightness(const Zorvik::Toys::IToy& toy);

    float _resetAfterNoCommandsTimeout = 0;  // Real seconds.
    float _brightness = 0;

    // In the order in which the positions were first set; alpha is the brightness.
    LightColors _lightValues;
    double _timeOfLastCommandSent = 0;
};

}  // namespace Plugins::ZorvikRAM::Scripts::ToyInteraction

namespace ZorvikRam::ToyInteraction {

using Plugins::ZorvikRAM::Scripts::ToyInteraction::LightColors;
using Plugins::ZorvikRAM::Scripts::ToyInteraction::LightPosition;
using Plugins::ZorvikRAM::Scripts::ToyInteraction::RobotLightApplicatorSingleton;

}  // namespace ZorvikRam::ToyInteraction
