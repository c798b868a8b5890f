/*
 * Provides two waits that are polled each frame: one ends when an event has set a flag, the other
 * when a handler has asked it to stop.
 */
#include "app/shell/utilities/waits.h"

namespace ZorvikVune {

Engine::Routine EventAwaiter::Completion() const {
    while (!_eventHasBeenInvoked) {
        co_await Engine::NextFrame();
    }
}

void EventAwaiter::Complete() {
    // Set before the continuation runs, so code inside it already sees the awaiter as completed.
    _eventHasBeenInvoked = true;
    Expire();
    // The member is emptied before the call, so the continuation runs once and may set another
    // without being overwritten.
    std::exchange(_continuation, {})();
}

}  // namespace ZorvikVune

namespace Tumblo::CustomYieldInstructions {

bool InterruptableYieldInstruction::KeepWaiting() {
    // A stop asked for beforehand ends the wait without raising the event. One asked for by a
    // handler during the raise ends it in this same call.
    if (!_stop) {
        OnKeepWaiting.Raise(*this);
    }
    // Reading the flag also clears it, which lets the same instruction be waited on again.
    return !std::exchange(_stop, false);
}

}  // namespace Tumblo::CustomYieldInstructions
