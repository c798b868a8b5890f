#include "app/robot/lights/light_shortcuts.h"

#include "app/robot/lights/aim_light.h"
#include "robot/connection/interaction/aim_command.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace ZorvikVune::RamExtensions {
namespace {

using namespace ZorvikRam::ToyInteraction;
using Restorer = DisableAimLightAndRestoreUserBodyLightBehaviour;

ToyLedSetter* AppLedSetter() {
    const auto provider = ToyLedSetterProviderSingletonBehaviour::Instance();
    return provider ? provider->GetToyLedSetter() : nullptr;
}

// Leaves only the aim light on, so that it is easy to see.
class DisableBodyLightAndEnableAimLightBehaviour final : public Engine::Component {
    using Self = DisableBodyLightAndEnableAimLightBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Operation("DisableBodyLightAndEnableAimLight", &Self::DisableBodyLightAndEnableAimLight);
    }

    void DisableBodyLightAndEnableAimLight() {
        if (ToyLedSetter* body = AppLedSetter()) {
            body->SetColor(Engine::kBlack);
        }
        if (ToyAimLightSetter* aim = ToyAimLightSetterProviderSingletonBehaviour::Setter()) {
            aim->TurnOnLight();
        }
    }
};

// Gives the active robot back the colour that the user chose for it, as after a game.
class RestoreUserLedColorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RestoreUserLedColorBehaviour>& schema) {
        schema.Field("ledSetterProvider", &RestoreUserLedColorBehaviour::_ledSetterProvider)
            .Field("activeToyCriteria", &RestoreUserLedColorBehaviour::_activeToyCriteria)
            .Operation("RestoreUserLedColor", &RestoreUserLedColorBehaviour::RestoreUserLedColor);
    }

    void RestoreUserLedColor() {
        if (ToyLedSetter* setter = _ledSetterProvider->GetToyLedSetter()) {
            setter->RestoreUserColor(_activeToyCriteria->ActiveToy().get());
        }
    }

private:
    Engine::Ref<IToyLedSetterProvider> _ledSetterProvider;
    Engine::Ref<AbstractActiveToyCriteria> _activeToyCriteria;
};

// Puts the active robot's body light out.
class TurnOffBodyLedBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TurnOffBodyLedBehaviour>& schema) {
        schema.Field("ledSetterProvider", &TurnOffBodyLedBehaviour::_ledSetterProvider)
            .Operation("TurnOffBodyLed", &TurnOffBodyLedBehaviour::TurnOffBodyLed);
    }

    void TurnOffBodyLed() {
        if (ToyLedSetter* setter = _ledSetterProvider->GetToyLedSetter()) {
            setter->SetColor(Engine::kBlack);
        }
    }

private:
    Engine::Ref<IToyLedSetterProvider> _ledSetterProvider;
};

// Keeps the aim light on while it is enabled, so that the user sees which way the robot faces before touching the dial
// and after letting go of it: the robot puts the light out itself at the end of each aim.
class KeepAimLightOnWhileEnabledBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KeepAimLightOnWhileEnabledBehaviour>& schema) {
        schema.Field("aimCommand", &KeepAimLightOnWhileEnabledBehaviour::_aimCommand);
    }

private:
    void WhenEnabled() override {
        _setter = ToyAimLightSetterProviderSingletonBehaviour::Setter();
        if (!_setter) {
            return;
        }
        _setter->HoldOn();
        if (_aimCommand) {
            _aimCommand->AimStateChanged.Subscribe(this, [this](bool isAiming) {
                if (!isAiming && _setter) {
                    _setter->Reapply();
                }
            });
        }
    }

    void WhenDisabled() override {
        if (_aimCommand) {
            _aimCommand->AimStateChanged.UnsubscribeAll(this);
        }
        if (_setter) {
            _setter->SetAimLightOn(false);
            _setter->LetGo();
        }
        _setter = nullptr;
    }

    Engine::Ref<AimCommand> _aimCommand;
    Engine::Ref<ToyAimLightSetter> _setter;
};

}  // namespace

REGISTER_COMPONENT(KeepAimLightOnWhileEnabledBehaviour);
REGISTER_COMPONENT(DisableAimLightAndRestoreUserBodyLightBehaviour);
REGISTER_COMPONENT(DisableBodyLightAndEnableAimLightBehaviour);
REGISTER_COMPONENT(RestoreUserLedColorBehaviour);
REGISTER_COMPONENT(TurnOffBodyLedBehaviour);

void Restorer::Describe(Engine::Schema<Restorer>& schema) {
    schema.Field("activeToyCriteria", &Restorer::_activeToyCriteria)
        .Operation("DisableAimLightAndRestoreUserBodyLight", &Restorer::DisableAimLightAndRestoreUserBodyLight);
}

void Restorer::DisableAimLightAndRestoreUserBodyLight() {
    const Zorvik::Toys::ToyPtr toy = _activeToyCriteria->ActiveToy();
    ToyAimLightSetter* aim = ToyAimLightSetterProviderSingletonBehaviour::Setter();
    if (aim && toy && toy->ToyType() != Zorvik::Toys::ToyTypes::ZorvikJexoPlus) {
        aim->TurnOffLight();
    }
    if (ToyLedSetter* body = AppLedSetter()) {
        body->RestoreUserColor(toy.get());
    }
    // On the one-processor matrix robot the colour covers the tail light too.
    if (aim && aim->IsHeldOn()) {
        aim->Reapply();
    }
}

}  // namespace ZorvikVune::RamExtensions
