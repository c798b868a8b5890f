/*
 * Plays one roll for each swing the detector reports. The strength, bent by an exponent, picks a
 * speed and a duration between the weakest and the strongest roll of the connected model; a
 * routine then sends speeds along a curve until the time is up. Stabilisation is switched on for
 * the roll and off again some time after it.
 */
#include "app/drivemodes/golf/move_zorvik_from_golf_swing.h"

#include "robot/connection/app_toy_box_singleton.h"

namespace DriveModes::Golf {
namespace {

using Mover = MoveZorvikFromGolfSwing;

// Time between the stop command and switching the stabilisation off.
constexpr float kSettleSeconds = 3;

}  // namespace

REGISTER_COMPONENT(MoveZorvikFromGolfSwing);

void Mover::SwingMoveTuple::Describe(Engine::Schema<SwingMoveTuple>& schema) {
    schema.Field("rollSpeed", &SwingMoveTuple::RollSpeed).Field("rollDuration", &SwingMoveTuple::RollDuration);
}

void Mover::RollRange::Describe(Engine::Schema<RollRange>& schema) {
    schema.Field("min", &RollRange::Min).Field("max", &RollRange::Max);
}

void Mover::Describe(Engine::Schema<Mover>& schema) {
    schema.Field("rollRanges", &Mover::_rollRanges)
        .Field("swingExponent", &Mover::SwingExponent)
        .Field("swingDetection", &Mover::_swingDetection)
        .Field("speedCurve", &Mover::_speedCurve)
        .Field("rollUpdateDelay", &Mover::_rollUpdateDelay)
        .Field("golfDriveCommand", &Mover::_golfDriveCommand)
        .Field("onPutt", &Mover::OnPutt)
        .Field("onRollUpdated", &Mover::OnRollUpdated)
        .Field("onRollComplete", &Mover::OnRollComplete);
}

// Also null when data holds no range for the robot's type. The pointer leads into the map itself,
// so changes made through it count from the next swing.
Mover::RollRange* Mover::CurrentRollRange() {
    const auto toy = ZorvikRam::Connection::AppToyBoxSingleton::FirstToy();
    const auto found = toy ? _rollRanges.find(toy->ToyType()) : _rollRanges.end();
    return found == _rollRanges.end() ? nullptr : &found->second;
}

void Mover::FirstFrame() {
    _swingDetection->OnSwingDetected.Subscribe(this, &Mover::HandleSwing);
    _golfDriveCommand->SetStabilizationEnabled(false);
}

// Stopping the routine skips its closing lines, so the flag is cleared here. OnRollComplete is not
// raised for a roll cut short.
void Mover::WhenDisabled() {
    _roll.Stop();
    _isRolling = false;
}

void Mover::HandleSwing(float strength) {
    const RollRange* range = CurrentRollRange();
    if (!range) {
        return;
    }
    // A strength of 0.5 with exponent 2 becomes 0.25; between speeds of 0.2 and 1 that gives 0.4.
    strength = std::pow(strength, SwingExponent);
    const float speed = Engine::Lerp(range->Min.RollSpeed, range->Max.RollSpeed, strength);
    const float seconds = Engine::Lerp(range->Min.RollDuration, range->Max.RollDuration, strength);
    // Two routines at once would send competing speeds.
    _roll.Stop();
    _roll = StartRoutine(Roll(speed, seconds));
    OnRollCommandIssued.Raise(strength, speed, seconds);
    OnPutt.Invoke(strength);
}

Engine::Routine Mover::Roll(float speed, float seconds) {
    _isRolling = true;
    // The commands below roll along heading 0, so the heading is reset first to make that the way
    // the robot faces.
    _golfDriveCommand->ResetHeading();
    _golfDriveCommand->SetStabilizationEnabled(true);
    const double start = Engine::Time::Now();
    while (Engine::Time::Now() - start < seconds) {
        // With a duration of 0 the loop is not entered, so this does not divide by 0.
        const auto progress = static_cast<float>((Engine::Time::Now() - start) / seconds);
        _golfDriveCommand->Roll(0, ZorvikRam::ToyInteraction::SpeedByte(speed * _speedCurve.Evaluate(progress)));
        OnRollUpdated.Invoke(progress);
        co_await Engine::Seconds(_rollUpdateDelay);
    }
    _golfDriveCommand->Roll(0, 0);
    _golfDriveCommand->DisableStabilizationAfter(kSettleSeconds);
    // Cleared before the event, so a listener that asks RollComplete() gets true.
    _isRolling = false;
    OnRollComplete.Invoke();
}

}  // namespace DriveModes::Golf
