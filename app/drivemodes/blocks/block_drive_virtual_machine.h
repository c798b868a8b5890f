#pragma once

#include "app/drivemodes/blocks/movement_values_tuner.h"
#include "app/drivemodes/blocks/timeline_layout_controller.h"
#include "app/robot/lights/light_shortcuts.h"
#include "robot/connection/interaction/active_toy_criteria.h"

namespace DriveModes::BlockDrive {

// Runs the timeline's program on the active robot, block by block, with each block centred.
class BlockDriveVirtualMachine final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlockDriveVirtualMachine>& schema);

    // Does nothing while a run lasts, which after a stop is until its block has ended.
    void RunProgram();
    void StopProgram();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    Engine::Routine Run(std::shared_ptr<const Cancellation> run);
    Engine::Routine AutoScroll();
    Engine::Routine Execute(Engine::Ref<Block> block, std::shared_ptr<const Cancellation> run);
    void StopRobot();

    Engine::Ref<TimelineLayoutController> _timelineLayoutController;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToy;
    Engine::Ref<BotSpecificMovementValuesTuner> _movementValuesTuner;
    Engine::Ref<ZorvikVune::RamExtensions::DisableAimLightAndRestoreUserBodyLightBehaviour> _useLightRestorer;
    Engine::WiredEvent<> _onProgramStartedExecuting;
    Engine::WiredEvent<> _onProgramStoppedExecuting;
    Engine::WiredEvent<> _onBlockStartedExecuting;

    Engine::RoutineHandle _run;
    std::shared_ptr<Cancellation> _cancellation = std::make_shared<Cancellation>();
    Engine::Ref<Block> _currentlyExecutingBlock;

    // Carries over from one run to the next.
    std::int16_t _lastKnownHeading = 0;
};

}  // namespace DriveModes::BlockDrive
