#pragma once

#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {

enum class StabilizationValue { NoChange, TurnOn, TurnOff };
ENUM_NAMES(StabilizationValue, NoChange, TurnOn, TurnOff);

// Switches the stabilisation of a robot as it becomes the active one and as it stops being so. A robot that is held in
// the hand would otherwise fight every turn.
class ToyStabilizationSetter final : public ZorvikRam::ToyInteraction::AbstractToyCommand<Zorvik::Toys::IToy> {
public:
    static void Describe(Engine::Schema<ToyStabilizationSetter>& schema);

    bool IsStabilizationOn() const { return _isStabilizationOn; }

    // Tells the active robot at once; having none is a logged error.
    void SetIsStabilizationOn(bool on);

private:
    void ActiveToyChanged(Zorvik::Toys::IToy* former, Zorvik::Toys::IToy* current) override;

    StabilizationValue _onStart = StabilizationValue::NoChange;
    StabilizationValue _onEnd = StabilizationValue::NoChange;
    bool _isStabilizationOn = true;
};

}  // namespace ZorvikVune::RamExtensions
