/*
 * Works out whether the aim light is lit from a stored wish and a count of holds, and sends the
 * result to the robot's back light. A change of either goes to the active robot at once, and
 * ActiveToyChanged sends the result to a new robot, one model excepted. The container passes a
 * scene's requests on to the setter that the provider singleton refers to.
 */
#include "app/robot/lights/aim_light.h"

#include "robot/connection/lights/robot_light_applicator.h"

namespace ZorvikVune::RamExtensions {

using namespace ZorvikRam::ToyInteraction;
using Zorvik::Toys::IToy;
using Provider = ToyAimLightSetterProviderSingletonBehaviour;
using Container = ToyAimLightSetterProviderContainerBehaviour;

REGISTER_COMPONENT(ToyAimLightSetter);
REGISTER_COMPONENT(ToyAimLightSetterProviderSingletonBehaviour);
REGISTER_COMPONENT(ToyAimLightSetterProviderContainerBehaviour);

void ToyAimLightSetter::Describe(Engine::Schema<ToyAimLightSetter>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("aimLightOn", &ToyAimLightSetter::_aimLightOn)
        .Operation("TurnOnLight", &ToyAimLightSetter::TurnOnLight)
        .Operation("TurnOffLight", &ToyAimLightSetter::TurnOffLight);
}

void ToyAimLightSetter::SetAimLightOn(bool on) {
    _aimLightOn = on;
    ApplyTo(ActiveToy());
}

void ToyAimLightSetter::HoldOn() {
    ++_holds;
    Reapply();
}

void ToyAimLightSetter::LetGo() {
    // Stops at zero, so that after one LetGo too many the next HoldOn still gives 1 and holds.
    _holds = std::max(_holds - 1, 0);
    Reapply();
}

void ToyAimLightSetter::ActiveToyChanged(IToy*, IToy* current) {
    if (current && current->ToyType() != Zorvik::Toys::ToyTypes::ZorvikJexoPlus) {
        ApplyTo(current);
    }
}

void ToyAimLightSetter::ApplyTo(IToy* toy) const {
    constexpr Engine::Color kBlue{0, 0, 1, 1};
    if (const auto applicator = RobotLightApplicatorSingleton::Instance(); applicator && toy) {
        // A hold outranks the wish but leaves it stored: with _aimLightOn false and one hold this
        // is blue, and black once LetGo brings the count to 0.
        const bool lit = _aimLightOn || _holds > 0;
        applicator->SetLights({{LightPosition::Back, lit ? kBlue : Engine::kBlack}}, toy, false, 1);
    }
}

void Provider::Describe(Engine::Schema<Provider>& schema) {
    schema.Field("toyAimLightSetter", &Provider::_toyAimLightSetter);
}

void Container::Describe(Engine::Schema<Container>& schema) {
    schema.Operation("SetAimLightOn", &Container::SetAimLightOn);
}

void Container::SetAimLightOn(bool on) {
    if (ToyAimLightSetter* setter = GetToyAimLightSetter()) {
        setter->SetAimLightOn(on);
    }
}

}  // namespace ZorvikVune::RamExtensions
