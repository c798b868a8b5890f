/*
 * Passes colour requests and the aim light on to whichever setters the providers currently offer,
 * and does nothing where there is none. Taking and releasing control are a pair, with a flag that
 * lets destruction release what is still held.
 */
#include "app/drivemodes/golf/golf_color_control.h"

#include "app/robot/lights/aim_light.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace DriveModes::Golf {
namespace {

// Null when there is no provider or it has no setter, so callers test the result. It is fetched
// anew for each request, not kept.
ZorvikRam::ToyInteraction::ToyLedSetter* LedSetter() {
    const auto provider = ZorvikRam::ToyInteraction::ToyLedSetterProviderSingletonBehaviour::Instance();
    return provider ? provider->GetToyLedSetter() : nullptr;
}

void SetAimLight(bool on) {
    if (auto* setter = ZorvikVune::RamExtensions::ToyAimLightSetterProviderSingletonBehaviour::Setter()) {
        setter->SetAimLightOn(on);
    }
}

}  // namespace

REGISTER_COMPONENT(GolfColorControl);

void GolfColorControl::Describe(Engine::Schema<GolfColorControl>& schema) {
    schema.Operation("TakeControl", &GolfColorControl::TakeControl)
        .Operation("ReleaseControl", &GolfColorControl::ReleaseControl)
        .Operation("SetColor", &GolfColorControl::SetColor)
        .Operation("RestoreColor", &GolfColorControl::RestoreColor);
}

void GolfColorControl::TakeControl() {
    SetAimLight(true);
    _hasControl = true;
}

void GolfColorControl::ReleaseControl() {
    RestoreColor();
    SetAimLight(false);
    _hasControl = false;
}

void GolfColorControl::SetColor(Engine::Color color) {
    if (auto* setter = LedSetter()) {
        setter->SetColor(color);
    }
}

void GolfColorControl::RestoreColor() {
    if (auto* setter = LedSetter()) {
        // The colour comes back for the robot that the setter holds as active now.
        setter->RestoreUserColor(setter->ActiveToy());
    }
}

void GolfColorControl::WhenDestroyed() {
    // After an earlier ReleaseControl the lights may be in other hands, so they are left alone.
    if (_hasControl) {
        ReleaseControl();
    }
}

}  // namespace DriveModes::Golf
