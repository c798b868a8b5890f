#include "robot/connection/lights/toy_led_setter.h"

#include "robot/commands/v2/io.h"
#include "robot/connection/helpers/instance_slot.h"
#include "robot/connection/helpers/prefs_ex.h"
#include "robot/connection/lights/robot_light_applicator.h"

namespace ZorvikRam::ToyInteraction {
namespace {

using Zorvik::Toys::ToyTypes;
using ProviderSlot = Helpers::InstanceSlot<ToyLedSetterProviderSingletonBehaviour>;

using IdleLedAnimation = Zorvik::Commands::Io::IStartIdleLedAnimationCommand;

void SetLights(const LightColors& colors, Zorvik::Toys::IToy* toy, bool isUserColor) {
    if (const auto applicator = RobotLightApplicatorSingleton::Instance()) {
        applicator->SetLights(colors, toy, isUserColor, 0);
    }
}

}  // namespace

REGISTER_COMPONENT(ToyLedSetter);
REGISTER_COMPONENT(ToyLedSetterProviderSingletonBehaviour);
REGISTER_COMPONENT(ToyLedSetterProviderContainerBehaviour);

void ToyLedSetter::Describe(Engine::Schema<ToyLedSetter>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("isUserColor", &ToyLedSetter::_isUserColor)
        .Field("linkDisplayWithLeds", &ToyLedSetter::_linkDisplayWithLeds)
        .Operation("SetColor", &ToyLedSetter::SetColor);
}

void ToyLedSetter::SetColor(Engine::Color color) {
    _color = color;
    ++_colorsAsked;
    IToy* toy = ActiveToy();
    if (toy && std::exchange(_isUserColor, false)) {
        SetUserLed(toy, color);
    } else {
        SetLed(toy, color, false);
    }
}

void ToyLedSetter::SetLed(IToy* toy, Engine::Color color, bool isUserColor) {
    if (!toy) {
        return;
    }
    using enum LightPosition;
    LightColors colors{{Body, color}};
    if (toy->ToyType() == ToyTypes::ZorvikJexo) {
        colors.emplace_back(Front, Engine::kBlack);
    } else if (toy->ToyType() == ToyTypes::ZorvikJexoPlus) {
        colors.insert(colors.end(), {{Front, color}, {Back, color}});
        if (_linkDisplayWithLeds) {
            colors.emplace_back(Display, color);
        }
    }
    SetLights(colors, toy, isUserColor);
    _lastColorSet = color;
}

void ToyLedSetter::SetUserLed(IToy* toy, Engine::Color color) {
    if (toy) {
        PrefsEx::SetColor(toy->Name(), color);
        SetLed(toy, color, true);
    }
}

void ToyLedSetter::RestoreUserColor(IToy* toy) {
    // The small robot knows the user's colour itself. A colour sent for its body before must not come back over it
    // with the next light that is sent, such as the aim light going off.
    if (auto* command = dynamic_cast<IdleLedAnimation*>(toy)) {
        command->StartIdleLedAnimation();
        if (const auto applicator = RobotLightApplicatorSingleton::Instance()) {
            applicator->ForgetLights({LightPosition::Front, LightPosition::Body});
        }
    } else if (toy) {
        SetLed(toy, PrefsEx::GetColor(toy->Name()), false);
    }
}

void ToyLedSetter::TurnOffFrontLight(IToy* toy) {
    SetLights({{LightPosition::Front, Engine::kBlack}}, toy, false);
}

void ToyLedSetter::ActiveToyChanged(IToy*, IToy* current) {
    // The small robot shows the user's colour as its own, but only once it has been told it: one that was switched off,
    // or that another phone coloured, shows something else. So a stored colour is told again on each connection.
    if (dynamic_cast<IdleLedAnimation*>(current) && PrefsEx::HasColor(current->Name())) {
        SetLights({{LightPosition::Body, PrefsEx::GetColor(current->Name())}}, current, true);
    }
    if (_lastColorSet && _lastColorHolds == 0) {
        SetLed(current, *_lastColorSet, false);
    }
}

void ToyLedSetterProviderSingletonBehaviour::Describe(Engine::Schema<ToyLedSetterProviderSingletonBehaviour>& schema) {
    schema.Field("toyLedSetter", &ToyLedSetterProviderSingletonBehaviour::_toyLedSetter);
}

Engine::Ref<ToyLedSetterProviderSingletonBehaviour> ToyLedSetterProviderSingletonBehaviour::Instance() {
    return ProviderSlot::Get();
}

void ToyLedSetterProviderSingletonBehaviour::WhenCreated() {
    if (Instance()) {
        Engine::Log::Error("ToyLedSetterProviderSingletonBehaviour already exists!");
    }
    ProviderSlot::Register(*this);
}

ToyLedSetter* ToyLedSetterProviderContainerBehaviour::GetToyLedSetter() const {
    const auto provider = ToyLedSetterProviderSingletonBehaviour::Instance();
    return provider ? provider->GetToyLedSetter() : nullptr;
}

}  // namespace ZorvikRam::ToyInteraction
