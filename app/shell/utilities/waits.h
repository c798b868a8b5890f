#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/wired_event.h"

namespace ZorvikVune {

// Lets a routine wait for the next raise of an event after the awaiter is made:
//     EventAwaiter scrolled(timeline.ScrollCompleted);
//     co_await scrolled.Completion();
class EventAwaiter final : public Engine::Tracked {
public:
    template <class Event>
    explicit EventAwaiter(Event& event) {
        event.Subscribe(this, &EventAwaiter::Complete);
    }

    bool IsCompleted() const { return _eventHasBeenInvoked; }

    // For a continuation that has to run inside the raise.
    void OnCompleted(Engine::Callback<> continuation) { _continuation = std::move(continuation); }

    // Takes no time if the event has come already.
    Engine::Routine Completion() const;

private:
    void Complete();

    Engine::Callback<> _continuation;
    bool _eventHasBeenInvoked = false;
};

}  // namespace ZorvikVune

namespace Tumblo::CustomYieldInstructions {

// A wait that its handlers are asked about each frame, until one of them stops it. It can be waited on again.
class InterruptableYieldInstruction {
public:
    void Stop(bool condition) { _stop = condition; }
    bool KeepWaiting();

    // co_await instruction.Wait();
    Engine::Wait Wait() {
        return Engine::Until([this] { return !KeepWaiting(); });
    }

    Engine::Event<InterruptableYieldInstruction&> OnKeepWaiting;

private:
    bool _stop = false;
};

}  // namespace Tumblo::CustomYieldInstructions
