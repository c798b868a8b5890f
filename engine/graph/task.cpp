/*
 * Keeps the registry of task types and the life cycle shared by actions and conditions. An action
 * is started by the graph and ends through Stop, whether the graph calls it or the action ends
 * itself with EndAction. A condition is asked through Holds, which prefers a recent yielded answer
 * to a fresh Check.
 */
#include "engine/graph/task.h"

#include <map>

#include "engine/core/text.h"
#include "engine/graph/graph_owner.h"

namespace Engine {
namespace {

// A static inside a function exists by its first use, which matters because tasks register during
// static initialization, whose order across source files is not fixed.
std::map<std::string, TaskType, std::less<>>& TaskTypes() {
    static std::map<std::string, TaskType, std::less<>> types;
    return types;
}

std::string_view WithoutEnding(std::string_view name) {
    for (const std::string_view ending : {"ActionTask", "ConditionTask"}) {
        if (name.ends_with(ending)) {
            name.remove_suffix(ending.size());
        }
    }
    return name;
}

}  // namespace

bool RegisterTask(const std::type_info& type, TaskType taskType) {
    const std::string fullName = TypeName(type);
    // "Engine::FooActionTask" is registered as "Foo". Without a colon rfind gives npos, and adding
    // 1 wraps to 0, which keeps the whole name. Namespaces do not tell tasks apart.
    const std::string name = fullName.substr(fullName.rfind(':') + 1);
    if (!TaskTypes().emplace(WithoutEnding(name), taskType).second) {
        throw std::logic_error("two tasks are named " + name);
    }
    return true;
}

const TaskType* FindTaskType(std::string_view name) {
    const auto found = TaskTypes().find(WithoutEnding(name));
    return found == TaskTypes().end() ? nullptr : &found->second;
}

Object& Task::Owner() const {
    return _graph->Owner();
}

void ActionTask::Start() {
    _failed = false;
    try {
        if (!_initialized) {
            if (const std::string error = Initialize(); !error.empty()) {
                Log::Error("{}", error);
                _failed = true;
                return;
            }
            _initialized = true;
        }
        // Set before Execute, so that an action can end itself or start routines within it.
        _running = true;
        Execute();
    } catch (...) {
        Log::CaughtException(&Graph());
        EndAction(false);
    }
}

void ActionTask::Stop() {
    // The flag is cleared first, so a second Stop, or an EndAction from WhenStopped, does nothing.
    if (!std::exchange(_running, false)) {
        return;
    }
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
    Log::Guarded(&Graph(), [this] { WhenStopped(); });
}

void ActionTask::EndAction(bool success) {
    if (_running) {
        _failed = !success;
        Stop();
    }
}

RoutineHandle ActionTask::StartRoutine(Routine routine) {
    const RoutineHandle handle = Graph().StartRoutine(std::move(routine));
    // If the action has already ended, the routine is stopped at once, as no later Stop would
    // reach it.
    if (_running) {
        _routines.push_back(handle);
    } else {
        handle.Stop();
    }
    return handle;
}

void ConditionTask::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        // An answer yielded before the switch must not count after it.
        _yielded.reset();
        Log::Guarded(&Graph(), [&] { enabled ? WhenEnabled() : WhenDisabled(); });
    }
}

bool ConditionTask::Holds() {
    const std::optional<bool> yielded = std::exchange(_yielded, std::nullopt);
    // An answer yielded in frame 10 serves in frames 10 and 11; from frame 12 on Check decides.
    // Asking uses it up.
    return yielded && Time::FrameCount() <= _yieldFrame + 1 ? *yielded : Check();
}

void ConditionTask::Yield(bool answer) {
    if (_enabled) {
        _yielded = answer;
        _yieldFrame = Time::FrameCount();
    }
}

}  // namespace Engine
