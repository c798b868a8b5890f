/*
 * Binds a command component to the robot chosen by its criteria. Derived classes see enabling and
 * disabling as changes of robot, and in between the criteria's events are forwarded to them.
 */
#include "robot/connection/interaction/toy_command.h"

#include "engine/core/text.h"

namespace ZorvikRam::ToyInteraction {

void ToyCommandBase::Describe(Engine::Schema<ToyCommandBase>& schema) {
    schema.Field("activeToyCriteria", &ToyCommandBase::_activeToyCriteria);
}

Zorvik::Toys::ToyPtr ToyCommandBase::ActiveRobot() const {
    return _activeToyCriteria ? _activeToyCriteria->ActiveToy() : nullptr;
}

void ToyCommandBase::WarnOfMissingCapability(const Zorvik::Toys::IToy& toy, const std::type_info& capability) {
    Engine::Log::Warning("Toy {} cannot be used as a {}!", toy.Name(), Engine::TypeName(capability));
}

void ToyCommandBase::WhenEnabled() {
    // Runs before the first robot is announced, so whatever it sets up is ready for that handler.
    Enable();
    HandleEnabled();
    _activeToyCriteria->ActiveToyChanged.Subscribe(this, &ToyCommandBase::HandleChanged);
    _activeToyCriteria->ActiveToyDisconnected.Subscribe(this, &ToyCommandBase::HandleDisconnected);
}

void ToyCommandBase::WhenDisabled() {
    if (_activeToyCriteria) {
        _activeToyCriteria->ActiveToyChanged.Unsubscribe(this, &ToyCommandBase::HandleChanged);
        _activeToyCriteria->ActiveToyDisconnected.Unsubscribe(this, &ToyCommandBase::HandleDisconnected);
    }
    // Announces the loss of the robot while the component's own setup still stands; Disable tears
    // that down afterwards.
    HandleChanged(ActiveRobot(), nullptr);
    Disable();
}

}  // namespace ZorvikRam::ToyInteraction
