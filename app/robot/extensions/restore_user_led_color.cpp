#include "robot/connection/lights/toy_led_setter.h"

namespace ZorvikVune::RamExtensions {
namespace {

// Gives the active robot back the colour that the user chose for it, as after a game.
class RestoreUserLedColorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RestoreUserLedColorBehaviour>& schema) {
        schema.Field("ledSetterProvider", &RestoreUserLedColorBehaviour::_ledSetterProvider)
            .Field("activeToyCriteria", &RestoreUserLedColorBehaviour::_activeToyCriteria)
            .Operation("RestoreUserLedColor", &RestoreUserLedColorBehaviour::RestoreUserLedColor);
    }

    void RestoreUserLedColor() {
        if (auto* setter = _ledSetterProvider->GetToyLedSetter()) {
            setter->RestoreUserColor(_activeToyCriteria->ActiveToy().get());
        }
    }

private:
    Engine::Ref<ZorvikRam::ToyInteraction::IToyLedSetterProvider> _ledSetterProvider;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
};

}  // namespace

REGISTER_COMPONENT(RestoreUserLedColorBehaviour);

}  // namespace ZorvikVune::RamExtensions
