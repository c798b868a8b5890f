/*
 * Drives the active robot through the timeline's program. A run gets its own cancellation flag,
 * scrolls the timeline to its start, then centres and executes the blocks in order, waiting out
 * each scroll and each block's routine. A stop sets the flag and halts the robot at once, while
 * the run's routine notices the flag after its current wait. The last known heading links the
 * blocks: it tells a movement block whether it has to turn, and a stop which way to face.
 */
#include "app/drivemodes/blocks/block_drive_virtual_machine.h"

#include "app/drivemodes/blocks/movement_block.h"
#include "robot/models/controls/drive_control.h"

namespace DriveModes::BlockDrive {

using Machine = BlockDriveVirtualMachine;

REGISTER_COMPONENT(BlockDriveVirtualMachine);

void Machine::Describe(Engine::Schema<Machine>& schema) {
    schema.Field("timelineLayoutController", &Machine::_timelineLayoutController)
        .Field("activeToy", &Machine::_activeToy)
        .Field("movementValuesTuner", &Machine::_movementValuesTuner)
        .Field("useLightRestorer", &Machine::_useLightRestorer)
        .Field("onProgramStartedExecuting", &Machine::_onProgramStartedExecuting)
        .Field("onProgramStoppedExecuting", &Machine::_onProgramStoppedExecuting)
        .Field("onBlockStartedExecuting", &Machine::_onBlockStartedExecuting)
        .Operation("RunProgram", &Machine::RunProgram)
        .Operation("StopProgram", &Machine::StopProgram);
}

void Machine::RunProgram() {
    if (!_run.IsRunning()) {
        // A fresh flag, as the last run's may be set already and would end this one before its
        // first block.
        _cancellation = std::make_shared<Cancellation>();
        _run = StartRoutine(Run(_cancellation));
    }
}

void Machine::StopProgram() {
    // The flag goes up before any event, so that whatever the listeners do finds the run already
    // cancelled.
    _cancellation->IsRequested = true;
    if (_currentlyExecutingBlock) {
        _currentlyExecutingBlock->InvokeOnFinishedExecuting();
    }
    StopRobot();
    _onProgramStoppedExecuting.Invoke();
}

void Machine::WhenCreated() {
    _activeToy->ActiveToyChanged.Subscribe(this, [this] {
        // Once the flag is up, a further change of robot while the run winds down must not
        // announce the stop again.
        if (_run.IsRunning() && !_cancellation->IsRequested) {
            StopProgram();  // The run's robot is gone.
        }
    });
}

void Machine::WhenDestroyed() {
    _cancellation->IsRequested = true;
    StopRobot();
    _useLightRestorer->DisableAimLightAndRestoreUserBodyLight();
}

Engine::Routine Machine::Run(std::shared_ptr<const Cancellation> run) {
    _onProgramStartedExecuting.Invoke();
    _timelineLayoutController->ScrollTimelineToBeginning();
    co_await AutoScroll();

    const std::vector<Block*> placed = _timelineLayoutController->Blocks();
    // References instead of plain pointers, so that a block destroyed during the run reads as
    // empty and is passed over.
    const std::vector<Engine::Ref<Block>> blocks(placed.begin(), placed.end());
    for (size_t i = 0; i < blocks.size() && !run->IsRequested; ++i) {
        _currentlyExecutingBlock = blocks[i];
        _timelineLayoutController->CenterTimelineOnBlock(static_cast<int>(i));
        co_await AutoScroll();
        // A stop may have come during the scroll.
        if (!run->IsRequested) {
            co_await Execute(blocks[i], run);
        }
    }
    _currentlyExecutingBlock = nullptr;
    // A cancelled run has had this event from StopProgram.
    if (!run->IsRequested) {
        _onProgramStoppedExecuting.Invoke();
    }
}

// Waits on the state and not for the event, which a scroll that is cut short never raises.
Engine::Routine Machine::AutoScroll() {
    while (_timelineLayoutController->IsAutoScrolling()) {
        co_await Engine::NextFrame();
    }
}

// A block that was on its way out when the run began may go at any moment, and takes its routine with it.
Engine::Routine Machine::Execute(Engine::Ref<Block> block, std::shared_ptr<const Cancellation> run) {
    const Zorvik::Toys::ToyPtr toy = _activeToy->ActiveToy();
    if (!toy) {
        StopProgram();
    }
    if (!toy || !block) {
        co_return;
    }
    if (const auto movement = block.As<MovementBlock>()) {
        movement->MovementValuesTuner = _movementValuesTuner;
        // Set before the block runs, so that a stop halfway keeps its heading. With 0 known, a
        // block for 90 gets 0 as previous and turns; a second one gets 90 and does not.
        movement->PreviousHeading = std::exchange(_lastKnownHeading, movement->HeadingFor(*toy));
    }
    _onBlockStartedExecuting.Invoke();
    const Engine::RoutineHandle execution = block->StartRoutine(block->SendCommandsToToy(toy, run));
    while (execution.IsRunning()) {
        co_await Engine::NextFrame();
    }
    // The block went in mid-execution, perhaps with the robot rolling, and its own stop will never
    // be sent.
    if (!block) {
        StopRobot();
    }
}

void Machine::StopRobot() {
    // With no active robot the cast yields null, and nothing is sent.
    if (auto* toy = dynamic_cast<Zorvik::Controls::IToyDriveControl*>(_activeToy->ActiveToy().get())) {
        toy->DriveControl().RollStop(_lastKnownHeading);
    }
}

}  // namespace DriveModes::BlockDrive
