/*
 * Executes a movement block in one of two ways. A robot that can drive for a time by itself gets
 * one command, and the block then waits until a report, a poll or a lost connection shows that the
 * drive is over. Other robots are led step by step: turn, pause, roll, stop, pause, with a look at
 * the cancellation flag between the waits. Heading and speed are worked out per model, and the
 * machine must have set the tuner and the previous heading beforehand.
 */
#include "app/drivemodes/blocks/movement_block.h"

#include "robot/commands/v2/display.h"
#include "robot/commands/v2/drive.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/models/controls/drive_control.h"

namespace DriveModes::BlockDrive {
namespace {

namespace Display = Zorvik::Commands::Display;
namespace Drive = Zorvik::Commands::Drive;
using namespace Zorvik::Toys;

constexpr float kPollSeconds = 2;
constexpr float kCompletionCheckSeconds = 0.1f;
constexpr std::uint32_t kDrivingAnimationId = 1066;

// A model's own pause counts in whole seconds only.
float PauseFor(const IToy& toy, const std::vector<ZorvikVune::ToyTypeFloatPair>& pauses, float defaultPause) {
    const auto pause = std::ranges::find(pauses, toy.ToyType(), &ZorvikVune::ToyTypeFloatPair::ToyType);
    return pause == pauses.end() ? defaultPause : std::trunc(pause->FloatValue);
}

}  // namespace

REGISTER_COMPONENT(MovementBlock);

void MovementBlock::Describe(Engine::Schema<MovementBlock>& schema) {
    schema.Base<Block>()
        .Field("direction", &MovementBlock::_direction)
        .Field("movementDuration", &MovementBlock::_movementDuration)
        .Field("driveForTimeDuration", &MovementBlock::_driveForTimeDuration)
        .Field("defaultPauseAfterStop", &MovementBlock::_defaultPauseAfterStop)
        .Field("defaultPauseAfterOrienting", &MovementBlock::_defaultPauseAfterOrienting)
        .Field("toySpecificPausesAfterStop", &MovementBlock::_toySpecificPausesAfterStop)
        .Field("toySpecificPausesAfterOrienting", &MovementBlock::_toySpecificPausesAfterOrienting);
}

// The timed drive of the one-processor matrix robot counts its yaw the other way round.
std::int16_t MovementBlock::HeadingFor(const IToy& toy) const {
    // Indexed by Direction, so the order must match the enum: Left is entry 2, which gives 270
    // here and 90 in the other table.
    constexpr std::array<std::int16_t, 4> kClockwise{0, 180, 270, 90};
    constexpr std::array<std::int16_t, 4> kCounterClockwise{0, 180, 90, 270};
    return (toy.ToyType() == ToyTypes::ZorvikJexoPlus ? kCounterClockwise
                                                      : kClockwise)[static_cast<size_t>(_direction)];
}

// Blends the model's two speeds by the user's setting: from 60 to 200 at a setting of 0.5 gives
// 130. The clamp keeps the result within a byte's range whatever the tuner holds.
std::int16_t MovementBlock::SpeedFor(const IToy& toy) const {
    const float setting = ZorvikRam::Connection::CachedToyInfoSingleton::Instance()->GetNormalizedSpeedModifier(toy);
    return static_cast<std::int16_t>(Engine::Clamp(
        Engine::Lerp(MovementValuesTuner->GetMinSpeedForToy(toy), MovementValuesTuner->GetMaxSpeedForToy(toy), setting),
        0, 255));
}

Engine::Routine MovementBlock::SendCommandsToToy(ToyPtr toy, std::shared_ptr<const Cancellation> run) {
    auto* driveToy = dynamic_cast<Zorvik::Controls::IToyDriveControl*>(toy.get());
    if (!driveToy || run->IsRequested) {
        co_return;
    }
    const std::int16_t heading = HeadingFor(*toy);
    const std::int16_t speed = SpeedFor(*toy);
    // A block that keeps the heading of the one before skips the turn and its pause.
    const bool turns = heading != PreviousHeading;
    const float afterStop = PauseFor(*toy, _toySpecificPausesAfterStop, _defaultPauseAfterStop);
    const float afterTurn = PauseFor(*toy, _toySpecificPausesAfterOrienting, _defaultPauseAfterOrienting);
    // Announced before the first command, with the pauses counted in, so that listeners can show
    // progress over the whole block.
    InvokeOnStartedExecuting(_movementDuration + afterStop + (turns ? afterTurn : 0));

    // Both are needed: the command to start the drive, and the report to learn of its end.
    if (toy->As<Drive::IDriveTimeAtYawNormalizedCommand>() && toy->As<Drive::IReachedEndDriveForTimeAsync>()) {
        co_await DriveForTime(toy, heading, speed);
        co_return;
    }
    Zorvik::Controls::IDriveControl& drive = driveToy->DriveControl();
    if (turns) {
        // A stop with a heading turns the robot on the spot.
        drive.RollStop(heading);
        co_await Engine::RealSeconds(afterTurn);
    }
    // After a stop the machine has already halted the robot, and a late start would set it rolling
    // again.
    if (!run->IsRequested) {
        drive.RollStart(heading, speed);
        co_await Engine::RealSeconds(_movementDuration);
    }
    if (!run->IsRequested) {
        drive.RollStop(heading);
        co_await Engine::RealSeconds(afterStop);
    }
    InvokeOnFinishedExecuting();
}

Engine::Routine MovementBlock::DriveForTime(ToyPtr toy, std::int16_t heading, std::int16_t speed) {
    // Doubles as the sign that a drive is under way, so it is set before anything that could
    // complete the drive.
    _toyDrivingForTime = toy;
    toy->As<Drive::IReachedEndDriveForTimeAsync>()->ReachedEndDriveForTimeAsyncHandler.Subscribe(
        this, [this](IToy&, const Drive::ReachedEndDriveForTimeAsyncEventArgs& args) {
            if (args.Success) {
                CompleteDriveForTime();
            }
        });
    toy->As<Drive::IDriveTimeAtYawNormalizedCommand>()->DriveTimeAtYawNormalized(
        heading, static_cast<std::int8_t>(speed * 127 / 255), _driveForTimeDuration);
    _driveForTimeCompletionPoll = StartRoutine(PollForCompletion(toy));
    if (auto* display = toy->As<Display::ISetAnimationIdAndLoopingCommand>()) {
        display->SetAnimationIdAndLooping(kDrivingAnimationId, true);
    }
    // Ends once CompleteDriveForTime or ReleaseDrivingToy has cleared the robot. The cancellation
    // flag plays no part here; a drive that a stop interrupts is noticed by the poll.
    while (_toyDrivingForTime) {
        co_await Engine::RealSeconds(kCompletionCheckSeconds);
        if (toy->State() != ToyStates::Connected) {
            CompleteDriveForTime();  // A robot that is lost reports nothing more.
        }
    }
}

// A drive that is cut short sends no report of its end: the robot is just found to be doing something else.
Engine::Routine MovementBlock::PollForCompletion(ToyPtr toy) {
    // The first question waits, since an answer from before the drive has taken hold would count
    // as its end.
    co_await Engine::Seconds(kPollSeconds);
    toy->As<Drive::IGetActiveControlSystemIdResponse>()->GetActiveControlSystemIdResponseHandler.Subscribe(
        this, [this](IToy&, const Drive::GetActiveControlSystemIdResponseEventArgs& args) {
            if (args.ControllerId != Drive::ControlSystemIds::TemporospatialVectorDrive) {
                CompleteDriveForTime();
            }
        });
    // Has no end of its own; ReleaseDrivingToy stops it.
    while (true) {
        toy->As<Drive::IGetActiveControlSystemIdCommand>()->GetActiveControlSystemId();
        co_await Engine::Seconds(kPollSeconds);
    }
}

// Report, poll and lost connection can all lead here for the same drive. The first clears the
// robot, so the finished event is raised once.
void MovementBlock::CompleteDriveForTime() {
    if (_toyDrivingForTime) {
        ReleaseDrivingToy();
        InvokeOnFinishedExecuting();
    }
}

// Also runs when the block is disabled, and then without the finished event.
void MovementBlock::ReleaseDrivingToy() {
    // Cleared first, so that a call that comes in during the clean-up finds nothing left to do.
    const ToyPtr toy = std::exchange(_toyDrivingForTime, nullptr);
    if (!toy) {
        return;
    }
    _driveForTimeCompletionPoll.Stop();
    toy->As<Drive::IReachedEndDriveForTimeAsync>()->ReachedEndDriveForTimeAsyncHandler.UnsubscribeAll(this);
    toy->As<Drive::IGetActiveControlSystemIdResponse>()->GetActiveControlSystemIdResponseHandler.UnsubscribeAll(this);
    if (auto* display = toy->As<Display::IClearDisplayCommand>(); display && toy->State() == ToyStates::Connected) {
        display->ClearDisplay();
    }
}

}  // namespace DriveModes::BlockDrive
