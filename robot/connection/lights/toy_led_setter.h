#pragma once

#include <algorithm>

#include "robot/connection/interaction/toy_command.h"

namespace ZorvikRam::ToyInteraction {

// Colours the active robot's body and the lights that go with it. A newly active robot gets the last colour too.
// Where a robot is passed, null does nothing.
class ToyLedSetter final : public AbstractToyCommand<Zorvik::Toys::IToy> {
public:
    using IToy = Zorvik::Toys::IToy;

    static void Describe(Engine::Schema<ToyLedSetter>& schema);

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);

    // Whether the next colour that reaches a robot is the user's own, to be stored for that robot.
    bool UserColor() const { return _isUserColor; }
    void SetUserColor(bool isUserColor) { _isUserColor = isUserColor; }

    // Whether the display of the one-processor matrix robot takes the colour too.
    bool LinkDisplayWithLeds() const { return _linkDisplayWithLeds; }
    void SetLinkDisplayWithLeds(bool link) { _linkDisplayWithLeds = link; }

    void SetLed(IToy* toy, Engine::Color color, bool isUserColor);
    void SetUserLed(IToy* toy, Engine::Color color);
    void RestoreUserColor(IToy* toy);
    void TurnOffFrontLight(IToy* toy);

    // How many colours have been asked for through Color, so that whatever else shows something on the same lights can
    // tell whether a colour was asked after it.
    std::uint64_t ColorsAsked() const { return _colorsAsked; }
    // The colour that the robot was given last, whoever asked for it.
    std::optional<Engine::Color> LastColorSet() const { return _lastColorSet; }

    // A newly active robot is given the last colour, unless what asked for it is covered and holds it back; that gives
    // it again once it is in front. Holds are counted, so that a game loaded afresh and the one it replaces do not lift
    // each other's.
    void HoldLastColor() { ++_lastColorHolds; }
    void ReleaseLastColor() { _lastColorHolds = std::max(0, _lastColorHolds - 1); }

private:
    void ActiveToyChanged(IToy* former, IToy* current) override;

    bool _isUserColor = false;
    bool _linkDisplayWithLeds = false;
    Engine::Color _color = Engine::kClear;
    std::optional<Engine::Color> _lastColorSet;
    std::uint64_t _colorsAsked = 0;
    int _lastColorHolds = 0;
};

class IToyLedSetterProvider {
public:
    virtual ~IToyLedSetterProvider() = default;

    // May be null.
    virtual ToyLedSetter* GetToyLedSetter() const = 0;
};

// Holds the app's one setter.
class ToyLedSetterProviderSingletonBehaviour final : public Engine::Component, public IToyLedSetterProvider {
public:
    static void Describe(Engine::Schema<ToyLedSetterProviderSingletonBehaviour>& schema);

    // The newest one; empty if there is none.
    static Engine::Ref<ToyLedSetterProviderSingletonBehaviour> Instance();

    ToyLedSetter* GetToyLedSetter() const override { return _toyLedSetter.Get(); }

private:
    void WhenCreated() override;

    Engine::Ref<ToyLedSetter> _toyLedSetter;
};

// Stands for the app's provider in a scene, so that data there can refer to it.
class ToyLedSetterProviderContainerBehaviour final : public Engine::Component, public IToyLedSetterProvider {
public:
    ToyLedSetter* GetToyLedSetter() const override;
};

}  // namespace ZorvikRam::ToyInteraction
