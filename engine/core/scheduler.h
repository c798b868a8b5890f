#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

// Runs routines and delayed calls, each for as long as its owner lives.
class Scheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    // Runs the routine up to its first wait.
    RoutineHandle Start(Tracked& owner, Routine routine);
    void StopRoutinesOf(const Tracked& owner);

    // Resumes the routines whose wait is over, oldest first.
    void Resume(Moment moment);

    // With a period above 0 the call repeats. Seconds are scaled, and no call is made in the frame that asks for it.
    void CallLater(Callback<> call, float seconds, float periodSeconds = 0);
    void Cancel(const Callback<>& call);
    void CancelCallsOf(const Tracked& owner);
    bool IsPending(const Callback<>& call) const;
    void MakeDueCalls();

    void Clear();

private:
    struct DelayedCall {
        Callback<> call;
        double due = 0;
        float periodSeconds = 0;
        std::int64_t frame = 0;
    };

    std::vector<std::shared_ptr<RunningRoutine>> _waiting;
    std::vector<DelayedCall> _calls;
};

}  // namespace Engine
