#pragma once

#include "app/drivemodes/blocks/block.h"
#include "app/drivemodes/blocks/movement_values_tuner.h"

namespace DriveModes::BlockDrive {

// Turns the robot to a direction and rolls it for a set time. A robot that can drive for a time by itself is left to.
class MovementBlock final : public Block {
public:
    enum class Direction { Forward, Backward, Left, Right };

    static void Describe(Engine::Schema<MovementBlock>& schema);

    std::int16_t HeadingFor(const Zorvik::Toys::IToy& toy) const;
    Engine::Routine SendCommandsToToy(Zorvik::Toys::ToyPtr toy, std::shared_ptr<const Cancellation> run) override;

    // The machine sets these before each execution.
    Engine::Ref<BotSpecificMovementValuesTuner> MovementValuesTuner;
    std::int16_t PreviousHeading = 0;

private:
    void WhenDisabled() override { ReleaseDrivingToy(); }
    std::int16_t SpeedFor(const Zorvik::Toys::IToy& toy) const;
    Engine::Routine DriveForTime(Zorvik::Toys::ToyPtr toy, std::int16_t heading, std::int16_t speed);
    Engine::Routine PollForCompletion(Zorvik::Toys::ToyPtr toy);
    void CompleteDriveForTime();
    void ReleaseDrivingToy();

    Direction _direction = Direction::Forward;

    // All in seconds.
    float _movementDuration = 0;
    float _driveForTimeDuration = 2;
    float _defaultPauseAfterStop = 0.5f;
    float _defaultPauseAfterOrienting = 0;
    std::vector<ZorvikVune::ToyTypeFloatPair> _toySpecificPausesAfterStop;
    std::vector<ZorvikVune::ToyTypeFloatPair> _toySpecificPausesAfterOrienting;

    Zorvik::Toys::ToyPtr _toyDrivingForTime;
    Engine::RoutineHandle _driveForTimeCompletionPoll;
};

ENUM_NAMES(MovementBlock::Direction, Forward, Backward, Left, Right);

}  // namespace DriveModes::BlockDrive
