/*
 * Wraps single numbers of the drive commands, of the blocks' speed values and of the sensor stream
 * as components that a panel can read, write and label through IFloatTunable. Plain members go
 * through ValueTuner, entries kept per robot model go through ModelValueTuner, and the streaming
 * interval goes straight to the active robot. Tuners keep no copy of the number: a read or write
 * reaches through a reference to its owner, so a change is there for the owner's next read. One
 * more component only reports, passing on a value that the tilt command raises.
 */
#include "app/drivemodes/blocks/movement_values_tuner.h"
#include "app/drivemodes/kick/futbol_drive_command_sender.h"
#include "app/drivemodes/stick/slingshot_drive_command.h"
#include "app/drivemodes/tilt/tilt_drive_command.h"
#include "app/shell/dev/tunables.h"
#include "robot/models/controls/sensor_control.h"

// What the tuning panel can see of the drive modes and of the sensor stream.
namespace ZorvikVune::DevUtilities {
namespace {

using DriveModes::SlingshotDriveCommand;
using DriveModes::TiltDriveCommand;

// One number of a component.
template <class Target>
struct TunedValue {
    // The schema name under which the tuner's reference to its target is stored. Changing it
    // changes the field that scene data has to supply.
    const char* targetField;
    // A pointer to member: it says which float to use, and needs an object before it can be read
    // or written.
    float Target::*value;
    const char* description;
};

// These constants sit at namespace scope because ValueTuner takes them by reference as template
// arguments, which requires static storage. Target is deduced from the member pointer, here
// SlingshotDriveCommand.
constexpr TunedValue kSlingshotDrag{"slingshotDriveCommand", &SlingshotDriveCommand::DragCoefficient,
                                    "Drag Coefficient"};
constexpr TunedValue kSlingshotStop{"slingshotDriveCommand", &SlingshotDriveCommand::StopThresholdSpeed,
                                    "Stop Threshold Speed"};
constexpr TunedValue kTiltExponent{"tiltDriveCommand", &TiltDriveCommand::AccelerationExponentModifier,
                                   "Acceleration Exponent Modifier"};
constexpr TunedValue kTiltDeadZone{"tiltDriveCommand", &TiltDriveCommand::DeadZoneEscapeMagnitude,
                                   "Dead Zone Escape Magnitude"};
constexpr TunedValue kTiltMaximum{"tiltDriveCommand", &TiltDriveCommand::MaxAccelerationMagnitude,
                                  "Max Acceleration Magnitude"};

// The number is fixed at compile time, so an instance stores just the reference to its target.
// That reference has to be set before a read or write, as neither checks it.
template <class Target, const TunedValue<Target>& kTuned>
class ValueTuner : public Engine::Component, public IFloatTunable {
public:
    static void Describe(Engine::Schema<ValueTuner>& schema) { schema.Field(kTuned.targetField, &ValueTuner::_target); }

    // The dot binds tighter than .*, so kTuned.value is looked up first and then applied to the
    // target.
    float TunableFloat() const override { return (*_target).*kTuned.value; }
    // The value goes in as given, with no limit on its range.
    void SetTunableFloat(float value) override { (*_target).*kTuned.value = value; }
    std::string TunableFloatDescription() const override { return kTuned.description; }

private:
    Engine::Ref<Target> _target;
};

// Each tuner gets a class of its own so that it can be registered under a plain name. A template
// with two arguments could not be passed to the macro directly, as the preprocessor would split it
// at the comma.
class SlingshotDragTunerBehaviour final : public ValueTuner<SlingshotDriveCommand, kSlingshotDrag> {};
class SlingshotStopThresholdSpeedTunerBehaviour final : public ValueTuner<SlingshotDriveCommand, kSlingshotStop> {};
class TiltAccelerationExponentModifierTunerBehaviour final : public ValueTuner<TiltDriveCommand, kTiltExponent> {};
class TiltDeadZoneEscapeMagnitudeTunerBehaviour final : public ValueTuner<TiltDriveCommand, kTiltDeadZone> {};
class TiltMaxAccelerationMagnitudeTunerBehaviour final : public ValueTuner<TiltDriveCommand, kTiltMaximum> {};

// One model's entry in a list. A model that has none reads 0 and cannot be written.
class ModelValueTuner : public Engine::Component, public IFloatTunable {
public:
    static void Describe(Engine::Schema<ModelValueTuner>& schema) {
        schema.Field("toyType", &ModelValueTuner::_toyType);
    }

    float TunableFloat() const override { return ValueFor(Pairs(), _toyType, 0); }
    // For the kind "Speed" this gives the model's name followed by " Speed Modifier".
    std::string TunableFloatDescription() const override { return ToString(_toyType) + " " + Kind() + " Modifier"; }

    void SetTunableFloat(float value) override {
        // The iterator points into the owner's own list, so the assignment below changes what the
        // drive mode uses. If a model is listed twice, the first entry is the one written.
        const auto pair = std::ranges::find(Pairs(), _toyType, &ToyTypeFloatPair::ToyType);
        if (pair != Pairs().end()) {
            pair->FloatValue = value;
        }
    }

private:
    // Must return the stored list itself, the same one on each call: SetTunableFloat compares an
    // iterator from one call with the end from another, and writing to a copy would be lost. It
    // can be const and still give write access because the list belongs to another component.
    virtual std::vector<ToyTypeFloatPair>& Pairs() const = 0;
    virtual std::string Kind() const = 0;

    Zorvik::Toys::ToyTypes _toyType = Zorvik::Toys::ToyTypes::Invalid;
};

class SlingshotSpeedModifiersTunerBehaviour final : public ModelValueTuner {
public:
    static void Describe(Engine::Schema<SlingshotSpeedModifiersTunerBehaviour>& schema) {
        // Base brings in the toyType field, without which the tuner would stay on Invalid.
        schema.Base<ModelValueTuner>().Field("slingshotDriveCommand", &SlingshotSpeedModifiersTunerBehaviour::_command);
    }

private:
    std::vector<ToyTypeFloatPair>& Pairs() const override { return _command->ToySpecificSpeedModifiers; }
    std::string Kind() const override { return "Speed"; }

    Engine::Ref<SlingshotDriveCommand> _command;
};

enum class FutbolModifierTunableType { Duration, Speed };
ENUM_NAMES(FutbolModifierTunableType, Duration, Speed);

// One instance tunes one model in one of the sender's two lists, so tuning both duration and speed
// for a model takes two instances.
class FutbolDriveModifierTunerBehaviour final : public ModelValueTuner {
public:
    static void Describe(Engine::Schema<FutbolDriveModifierTunerBehaviour>& schema) {
        schema.Base<ModelValueTuner>()
            .Field("futbolDriveCommandSender", &FutbolDriveModifierTunerBehaviour::_sender)
            .Field("modifierTunableType", &FutbolDriveModifierTunerBehaviour::_modifierTunableType);
    }

private:
    std::vector<ToyTypeFloatPair>& Pairs() const override {
        return _modifierTunableType == FutbolModifierTunableType::Duration ? _sender->ToySpecificDurationModifiers
                                                                           : _sender->ToySpecificSpeedModifiers;
    }

    // The constant's name is also the text on the panel, so renaming it changes the label.
    std::string Kind() const override { return Engine::EnumName(_modifierTunableType); }

    Engine::Ref<DriveModes::Futbol::FutbolDriveCommandSenderBehaviour> _sender;
    FutbolModifierTunableType _modifierTunableType = FutbolModifierTunableType::Duration;
};

enum class MovementBlockTunableType { MinSpeed, MaxSpeed };
ENUM_NAMES(MovementBlockTunableType, MinSpeed, MaxSpeed);

// Works as the football tuner does, but chooses between the lowest and the highest speed of the
// movement blocks. The choice selects both the list and the label, which keeps the two in step.
class MovementBlockValueTuner final : public ModelValueTuner {
public:
    static void Describe(Engine::Schema<MovementBlockValueTuner>& schema) {
        schema.Base<ModelValueTuner>()
            .Field("botSpecificMovementValuesTuner", &MovementBlockValueTuner::_values)
            .Field("modifierTunableType", &MovementBlockValueTuner::_modifierTunableType);
    }

private:
    std::vector<ToyTypeFloatPair>& Pairs() const override {
        return _modifierTunableType == MovementBlockTunableType::MinSpeed ? _values->ToySpecificMinSpeedValues
                                                                          : _values->ToySpecificMaxSpeedValues;
    }

    std::string Kind() const override { return Engine::EnumName(_modifierTunableType); }

    Engine::Ref<DriveModes::BlockDrive::BotSpecificMovementValuesTuner> _values;
    MovementBlockTunableType _modifierTunableType = MovementBlockTunableType::MinSpeed;
};

// In milliseconds.
class SensorStreamingIntervalTunableBehaviour final : public Engine::Component, public IFloatTunable {
public:
    static void Describe(Engine::Schema<SensorStreamingIntervalTunableBehaviour>& schema) {
        schema.Field("activeToyCriteria", &SensorStreamingIntervalTunableBehaviour::_activeToyCriteria);
    }

    // The robot is looked up on each call, as the active one can change. Without one the interval
    // reads 0.
    float TunableFloat() const override { return Toy() ? Toy()->SensorControl().Interval() : 0; }
    std::string TunableFloatDescription() const override { return "Sensor Streaming Interval"; }

    void SetTunableFloat(float value) override {
        if (auto* toy = Toy()) {
            // The limit has to come before the cast, since converting a float outside the range of
            // the target type is undefined. 70000 becomes 65535, -5 becomes 0, and 20.7 is cut to
            // 20. Without a robot the value is dropped, not kept for the next one.
            const float milliseconds = Engine::Clamp(value, 0, std::numeric_limits<std::uint16_t>::max());
            toy->SensorControl().SetInterval(static_cast<std::uint16_t>(milliseconds));
        }
    }

private:
    Zorvik::Controls::IToySensorControl* Toy() const {
        // The cast gives null both when there is no active robot and when the robot has no sensor
        // control, so callers need a single test.
        return dynamic_cast<Zorvik::Controls::IToySensorControl*>(_activeToyCriteria->ActiveToy().get());
    }

    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
};

// Read-only counterpart of the tilt tuners: it shows the magnitude that their settings are tuned
// against.
class TiltAccelerationMagnitudeReporterBehaviour final : public Engine::Component, public IFloatValueReporter {
public:
    static void Describe(Engine::Schema<TiltAccelerationMagnitudeReporterBehaviour>& schema) {
        schema.Field("tiltDriveCommand", &TiltAccelerationMagnitudeReporterBehaviour::_tiltDriveCommand);
    }

    std::string FloatDescription() const override { return "Raw Acceleration Magnitude"; }

private:
    void WhenCreated() override {
        // Values are pushed on as they arrive and not stored, so a listener that joins late sees
        // nothing until the next update.
        _tiltDriveCommand->RawAccelerationMagnitudeUpdated.Subscribe(
            this, [this](float magnitude) { CurrentFloatValueUpdated.Raise(magnitude); });
    }

    Engine::Ref<TiltDriveCommand> _tiltDriveCommand;
};

}  // namespace

// ModelValueTuner is absent from this list because it is abstract and serves as a base.
REGISTER_COMPONENT(SlingshotDragTunerBehaviour);
REGISTER_COMPONENT(SlingshotStopThresholdSpeedTunerBehaviour);
REGISTER_COMPONENT(SlingshotSpeedModifiersTunerBehaviour);
REGISTER_COMPONENT(TiltAccelerationExponentModifierTunerBehaviour);
REGISTER_COMPONENT(TiltDeadZoneEscapeMagnitudeTunerBehaviour);
REGISTER_COMPONENT(TiltMaxAccelerationMagnitudeTunerBehaviour);
REGISTER_COMPONENT(TiltAccelerationMagnitudeReporterBehaviour);
REGISTER_COMPONENT(FutbolDriveModifierTunerBehaviour);
REGISTER_COMPONENT(MovementBlockValueTuner);
REGISTER_COMPONENT(SensorStreamingIntervalTunableBehaviour);

}  // namespace ZorvikVune::DevUtilities
