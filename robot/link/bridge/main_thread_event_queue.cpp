/*
 * Holds calls from other threads until the main thread runs them, in the order in which they came.
 * Enqueue adds to a shared deque and EachFrame empties it. Two locks are at work: instanceLock
 * guards the pointer to the entries, and the lock inside Entries guards the calls.
 */
#include "robot/link/bridge/main_thread_event_queue.h"

#include <deque>
#include <mutex>

#include "engine/scene/world.h"

namespace Zorvik::Bridge {
namespace {

constexpr int kAheadOfAllRank = -1000;

std::mutex instanceLock;
Engine::Ref<MainThreadEventQueue> instance;

}  // namespace

REGISTER_COMPONENT(MainThreadEventQueue);

struct MainThreadEventQueue::Entries {
    // Recursive, because EachFrame holds it while a call runs, and that call may enqueue another
    // on the same thread.
    std::recursive_mutex lock;
    std::deque<std::function<void()>> calls;
};

std::shared_ptr<MainThreadEventQueue::Entries> MainThreadEventQueue::_live;

void MainThreadEventQueue::Describe(Engine::Schema<MainThreadEventQueue>& schema) {
    schema.Rank(kAheadOfAllRank);
}

MainThreadEventQueue& MainThreadEventQueue::Instance() {
    if (!instance) {
        instance = Engine::CreatePersistentObject("Zorvik.Bridge.MainThreadEventQueue").Add<MainThreadEventQueue>();
    }
    return *instance;
}

std::shared_ptr<MainThreadEventQueue::Entries> MainThreadEventQueue::LiveEntries() {
    const std::lock_guard guard(instanceLock);
    return _live;
}

void MainThreadEventQueue::Enqueue(std::function<void()> call) {
    if (const auto entries = LiveEntries()) {
        const std::lock_guard guard(entries->lock);
        entries->calls.push_back(std::move(call));
    }
}

void MainThreadEventQueue::WhenCreated() {
    const std::lock_guard guard(instanceLock);
    _live = std::make_shared<Entries>();
}

// A call that throws leaves those behind it for the next frame.
void MainThreadEventQueue::EachFrame() {
    const auto entries = LiveEntries();
    const std::lock_guard guard(entries->lock);
    // Checked anew after each call, so one that is added during the drain still runs in this
    // frame.
    while (!entries->calls.empty()) {
        const std::function<void()> call = std::move(entries->calls.front());
        // Removed before it runs, so a call that throws is not repeated in the next frame.
        entries->calls.pop_front();
        call();
    }
}

void MainThreadEventQueue::WhenDestroyed() {
    // Raised before instanceLock is taken: that mutex is not recursive, and a listener may
    // enqueue.
    AppExiting.Raise();
    const std::lock_guard guard(instanceLock);
    _live.reset();
}

}  // namespace Zorvik::Bridge
