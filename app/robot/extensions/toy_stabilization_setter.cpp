/*
 * Sends stabilisation commands to robots as they become active or cease to be, and on request.
 * ActiveToyChanged goes through Apply, which filters out missing robots and NoChange, while
 * SetIsStabilizationOn goes straight to the shared sender.
 */
#include "app/robot/extensions/toy_stabilization_setter.h"

#include "robot/models/controls/drive_control.h"

namespace ZorvikVune::RamExtensions {
namespace {

using Zorvik::Toys::IToy;

void SetStabilization(IToy* toy, bool on) {
    if (!toy) {
        Engine::Log::Error("ToyStablizationSetter.SetStabilization - encountered a null IToy.");
    } else if (auto* drive = toy->As<Zorvik::Controls::IToyDriveControl>()) {
        drive->DriveControl().SetStabilization(on);
    } else {
        Engine::Log::Error("Cannot set stabilization for toy {}.  Does not implement IDriveControl interface",
                           toy->Name());
    }
}

// A null robot is normal here, as when the first one becomes active, so it is passed over before
// SetStabilization would log an error.
void Apply(StabilizationValue value, IToy* toy, std::string_view age) {
    if (toy && value != StabilizationValue::NoChange) {
        const bool on = value == StabilizationValue::TurnOn;
        SetStabilization(toy, on);
        Engine::Log::Info("Setting {} toy ({}) stabilization to {}", age, toy->Name(), on ? "True" : "False");
    }
}

}  // namespace

REGISTER_COMPONENT(ToyStabilizationSetter);

void ToyStabilizationSetter::Describe(Engine::Schema<ToyStabilizationSetter>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("onStart", &ToyStabilizationSetter::_onStart)
        .Field("onEnd", &ToyStabilizationSetter::_onEnd)
        .Operation("SetIsStabilizationOn", &ToyStabilizationSetter::SetIsStabilizationOn);
}

void ToyStabilizationSetter::SetIsStabilizationOn(bool on) {
    // The wish is recorded even if no active robot can take it.
    _isStabilizationOn = on;
    SetStabilization(ActiveToy(), on);
}

void ToyStabilizationSetter::ActiveToyChanged(IToy* former, IToy* current) {
    if (_onStart != StabilizationValue::NoChange) {
        _isStabilizationOn = _onStart == StabilizationValue::TurnOn;
    }
    // With onStart as TurnOff and onEnd as TurnOn, a change from A to B sends off to B and then on
    // to A.
    Apply(_onStart, current, "new");
    Apply(_onEnd, former, "old");
}

}  // namespace ZorvikVune::RamExtensions
