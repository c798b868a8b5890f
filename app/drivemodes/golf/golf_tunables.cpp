/*
 * Adapts numbers of the golf mode to the interfaces of the tuning panel. An enum chosen in data
 * picks the number a tunable stands for, and reading and writing share one lookup, so both meet
 * the same field. Writes change the live objects at once and are not saved here. The reporter only
 * reads, and passes on the measured swing speed.
 */
#include "app/drivemodes/golf/move_zorvik_from_golf_swing.h"
#include "app/shell/dev/tunables.h"

// What the developers' tuning panel can see of golf.
namespace DriveModes::Golf {

using ZorvikVune::DevUtilities::IFloatTunable;
using ZorvikVune::DevUtilities::IFloatValueReporter;

enum class SwingTuneableType { MinSwingStrength, MaxSwingStrength };
ENUM_NAMES(SwingTuneableType, MinSwingStrength, MaxSwingStrength);

enum class RollTunableType { Speed, Duration, Exponent };
ENUM_NAMES(RollTunableType, Speed, Duration, Exponent);

enum class RollTunableSlot { Min, Max };
ENUM_NAMES(RollTunableSlot, Min, Max);

class GyroSwingDetectionTuneable final : public Engine::Component, public IFloatTunable {
public:
    static void Describe(Engine::Schema<GyroSwingDetectionTuneable>& schema) {
        schema.Field("gyroSwingDetection", &GyroSwingDetectionTuneable::_gyroSwingDetection)
            .Field("tuneableType", &GyroSwingDetectionTuneable::_tuneableType);
    }

    float TunableFloat() const override { return Value(); }
    void SetTunableFloat(float value) override { Value() = value; }
    std::string TunableFloatDescription() const override { return Engine::EnumName(_tuneableType); }

private:
    // Gives a reference into the detector, so a write counts from the next swing measured. Raising
    // the minimum both lowers the strength of a given swing and makes more weak swings ignored.
    float& Value() const {
        return _tuneableType == SwingTuneableType::MinSwingStrength ? _gyroSwingDetection->MinSwingValue
                                                                    : _gyroSwingDetection->MaxSwingValue;
    }

    Engine::Ref<GyroSwingDetection> _gyroSwingDetection;
    SwingTuneableType _tuneableType = SwingTuneableType::MinSwingStrength;
};

// Tunes the rolls of the first connected robot's model.
class MoveZorvikFromGolfSwingTunable final : public Engine::Component, public IFloatTunable {
public:
    static void Describe(Engine::Schema<MoveZorvikFromGolfSwingTunable>& schema) {
        schema.Field("zorvikMover", &MoveZorvikFromGolfSwingTunable::_zorvikMover)
            .Field("tunableType", &MoveZorvikFromGolfSwingTunable::_tunableType)
            .Field("tunableSlot", &MoveZorvikFromGolfSwingTunable::_tunableSlot);
    }

    float TunableFloat() const override {
        const float* value = Value();
        // With no robot to tune, the panel reads 0 and a write is dropped.
        return value ? *value : 0;
    }

    void SetTunableFloat(float newValue) override {
        if (float* value = Value()) {
            *value = newValue;
        }
    }

    // Min and Speed give "Min Speed".
    std::string TunableFloatDescription() const override {
        return Engine::EnumName(_tunableSlot) + " " + Engine::EnumName(_tunableType);
    }

private:
    // Points into the mover's own data, or is null. It is looked up anew at each call, because
    // another model may be connected by then. A roll under way keeps the speed and duration it was
    // started with.
    float* Value() const {
        auto* range = _zorvikMover->CurrentRollRange();
        if (!range) {
            Engine::Log::Error("{} is out of range: no robot with golf values is connected", TunableFloatDescription());
            return nullptr;
        }
        // One exponent serves all models, so the slot makes no difference to it, though the
        // description still names the slot. It too can be reached only while a robot with a roll
        // range is connected.
        if (_tunableType == RollTunableType::Exponent) {
            return &_zorvikMover->SwingExponent;
        }
        auto& tuple = _tunableSlot == RollTunableSlot::Min ? range->Min : range->Max;
        return _tunableType == RollTunableType::Speed ? &tuple.RollSpeed : &tuple.RollDuration;
    }

    Engine::Ref<MoveZorvikFromGolfSwing> _zorvikMover;
    RollTunableType _tunableType = RollTunableType::Speed;
    RollTunableSlot _tunableSlot = RollTunableSlot::Min;
};

class LastRawGolfSwingReporter final : public Engine::Component, public IFloatValueReporter {
public:
    static void Describe(Engine::Schema<LastRawGolfSwingReporter>& schema) {
        schema.Field("swingDetector", &LastRawGolfSwingReporter::_swingDetector);
    }

    std::string FloatDescription() const override { return "Raw Swing Strength"; }

private:
    // Raised in each frame, whether or not a swing has been measured since. The value is not yet
    // scaled to a strength.
    void EachFrame() override { CurrentFloatValueUpdated.Raise(_swingDetector->SwingSpeed()); }

    Engine::Ref<GyroSwingDetection> _swingDetector;
};

REGISTER_COMPONENT(GyroSwingDetectionTuneable);
REGISTER_COMPONENT(MoveZorvikFromGolfSwingTunable);
REGISTER_COMPONENT(LastRawGolfSwingReporter);

}  // namespace DriveModes::Golf
