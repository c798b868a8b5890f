/*
 * Runs coroutines and delayed callbacks on behalf of owners that may be destroyed meanwhile. Start
 * takes a routine to its first wait, and Resume later runs those whose wait is over at the given
 * moment; MakeDueCalls does the like for callbacks. What these two run may add entries, so they
 * walk their lists by index. Stopping or cancelling leaves the entry in place, and the walks erase
 * it at their end.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Keeps a wait of a whole number of frames, given as a float, from taking one more.
constexpr double kRoundingSeconds = 1e-5;

bool HasPassed(double due, double now) {
    return now + kRoundingSeconds >= due;
}

}  // namespace

// A started routine, with the routines that it is awaiting stacked on it.
struct RunningRoutine {
    RunningRoutine(Tracked& routineOwner, Routine routine) : owner(routineOwner), root(std::move(routine)) {
        Push(root->_coroutine);
    }

    // The promise keeps a plain pointer to this object, through which await_suspend and
    // await_transform find it, so the object must stay at one address.
    void Push(Routine::Coroutine coroutine) {
        coroutine.promise().running = this;
        stack.push_back(coroutine);
    }

    void BeginWait(const Wait& next) {
        wait = next;
        waitFrame = Time::FrameCount();
        due = (next.kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow()) + next.seconds;
    }

    // Goes on to the next wait or to the end.
    void Run() {
        executing = true;
        wait.reset();
        // A resumed coroutine comes back for one of three reasons. It began a wait, which ends the
        // loop; it awaited another routine, which now lies on top and runs next; or it finished,
        // and the one beneath it goes on.
        while (!wait && !stack.empty()) {
            const Routine::Coroutine top = stack.back();
            top.resume();
            if (top.done()) {
                stack.pop_back();
            }
        }
        executing = false;
        if (stack.empty()) {
            // The root has no caller to take its exception, so it is rethrown under the guard.
            Log::Guarded(owner.Get(), [this] { root->await_resume(); });
        }
        if (stack.empty() || stopped) {
            Stop();
        }
    }

    void Stop() {
        stopped = true;
        // Destroying a coroutine while it runs is undefined, so a routine that stops itself is
        // only marked, and Run calls this again once it has come back.
        if (!executing) {
            root.reset();
        }
    }

    bool IsRunning() const { return !stopped && owner; }

    bool IsDue(Scheduler::Moment moment) const {
        using Moment = Scheduler::Moment;
        // A wait begun in frame 10 can end in frame 11 at the earliest, even one of 0 seconds. The
        // physics and end-of-frame waits skip this test and may end in the frame they began.
        const bool laterFrame = moment == Moment::Frame && Time::FrameCount() > waitFrame;
        switch (wait->kind) {
            case Wait::Kind::Seconds:
                return laterFrame && HasPassed(due, Time::Now());
            case Wait::Kind::RealSeconds:
                return laterFrame && HasPassed(due, Time::RealNow());
            case Wait::Kind::Condition:
                return laterFrame && wait->test(wait->captures.data());
            case Wait::Kind::PhysicsStep:
                return moment == Moment::PhysicsStep;
            case Wait::Kind::EndOfFrame:
                return moment == Moment::EndOfFrame;
        }
        return false;
    }

    Ref<Tracked> owner;
    std::optional<Routine> root;
    // These handles own nothing: `root` owns the first frame, and the Routine that a caller awaits
    // owns the next.
    std::vector<Routine::Coroutine> stack;
    std::optional<Wait> wait;
    std::int64_t waitFrame = 0;
    double due = 0;
    bool executing = false;
    bool stopped = false;
};

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) {
        routine->Stop();
    }
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routine::await_suspend(Coroutine caller) {
    caller.promise().running->Push(_coroutine);
}

void Routine::await_resume() const {
    if (_coroutine.promise().exception) {
        std::rethrow_exception(_coroutine.promise().exception);
    }
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    running->BeginWait(wait);
    return {};
}

RoutineHandle Scheduler::Start(Tracked& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it runs, so that StopRoutinesOf finds it even during its first stretch.
    _waiting.push_back(running);
    running->Run();
    return RoutineHandle(running);
}

void Scheduler::StopRoutinesOf(const Tracked& owner) {
    for (size_t i = 0; i < _waiting.size(); ++i) {
        if (_waiting[i]->owner == &owner) {
            _waiting[i]->Stop();
        }
    }
}

void Scheduler::Resume(Moment moment) {
    // Routines started meanwhile lie beyond `count`, and have had their turn.
    const size_t count = _waiting.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *_waiting[i];
        try {
            // Asked twice because the condition of an Until runs inside IsDue, and may stop the
            // routine or destroy its owner. The first check keeps a condition from reading locals
            // of a routine that is gone.
            if (routine.IsRunning() && routine.IsDue(moment) && routine.IsRunning()) {
                routine.Run();
            }
        } catch (...) {
            Log::CaughtException(routine.owner.Get());
            routine.Stop();
        }
    }
    std::erase_if(_waiting, [](const auto& routine) { return !routine->IsRunning(); });
}

void Scheduler::CallLater(Callback<> call, float seconds, float periodSeconds) {
    _calls.push_back({std::move(call), Time::Now() + seconds, periodSeconds, Time::FrameCount()});
}

void Scheduler::Cancel(const Callback<>& call) {
    for (DelayedCall& delayed : _calls) {
        if (delayed.call == call) {
            // Emptied and not erased, since a callback may cancel while MakeDueCalls is walking
            // the list.
            delayed.call = {};
        }
    }
}

void Scheduler::CancelCallsOf(const Tracked& owner) {
    for (DelayedCall& delayed : _calls) {
        if (delayed.call.Owner() == &owner) {
            delayed.call = {};
        }
    }
}

bool Scheduler::IsPending(const Callback<>& call) const {
    return std::ranges::any_of(_calls, [&](const DelayedCall& delayed) { return delayed.call == call; });
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0; i < _calls.size(); ++i) {
        DelayedCall& delayed = _calls[i];
        if (delayed.frame == Time::FrameCount() || !HasPassed(delayed.due, Time::Now())) {
            continue;
        }
        // The callback is taken out first: it may add calls, and the list could then move and
        // leave `delayed` dangling. A single call is emptied before it is made, so it no longer
        // counts as pending.
        const Callback<> call = delayed.periodSeconds > 0 ? delayed.call : std::exchange(delayed.call, {});
        // Adding to the due time and not to the present keeps the rhythm from drifting. With a
        // period of 0.1, a call due at 1.0 but made at 1.35 is next due at 1.1, and catches up by
        // one call a pass.
        delayed.due += delayed.periodSeconds;
        Log::Guarded(call.Owner(), call);
    }
    std::erase_if(_calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::Clear() {
    _waiting.clear();
    _calls.clear();
}

}  // namespace Engine
