#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy.h"

namespace DriveModes::BlockDrive {

// Shared by a run and its blocks, which look at it between their waits: stopping shortens none of those.
struct Cancellation {
    bool IsRequested = false;
};

// A step of a block program.
class Block : public Engine::Component {
public:
    static void Describe(Engine::Schema<Block>& schema) {
        schema.Field("onStartedExecutingForDuration", &Block::_onStartedExecutingForDuration)
            .Field("onFinishedExecuting", &Block::_onFinishedExecuting);
    }

    // Runs the block on a robot, and ends when it is done.
    virtual Engine::Routine SendCommandsToToy(Zorvik::Toys::ToyPtr toy, std::shared_ptr<const Cancellation> run) = 0;

    void InvokeOnFinishedExecuting() { _onFinishedExecuting.Invoke(); }

protected:
    void InvokeOnStartedExecuting(float expectedSeconds) { _onStartedExecutingForDuration.Invoke(expectedSeconds); }

private:
    Engine::WiredEvent<float> _onStartedExecutingForDuration;
    Engine::WiredEvent<> _onFinishedExecuting;
};

}  // namespace DriveModes::BlockDrive
