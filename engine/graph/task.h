#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graph/variable.h"
#include "engine/scene/component.h"

namespace Engine {

class GraphOwner;

// A step or a test of a graph. Like a component it describes its fields, and is registered by name: REGISTER_TASK.
class Task : public Tracked {
public:
    static void Describe(Schema<Task>&) {}

protected:
    GraphOwner& Graph() const { return *_graph; }

    // When the graph is loaded, once all of the file that holds it is read: the check of a name that a field gives of
    // what another field holds, as in Component::WhenRead.
    virtual void WhenRead() const {}

    // The object that runs the graph.
    Object& Owner() const;

private:
    friend class GraphReader;

    GraphOwner* _graph = nullptr;
};

// Something that a state does. It runs until it ends itself or the graph leaves the state.
class ActionTask : public Task {
public:
    bool IsRunning() const { return _running; }

    // For the graph.
    void Start();
    void Stop();
    bool HasFailed() const { return _failed; }

protected:
    // Before the first run, and again until it passes. A text that is not empty is logged, and the action fails.
    virtual std::string Initialize() { return {}; }
    virtual void Execute() = 0;

    // When the action has ended, by itself or by the graph.
    virtual void WhenStopped() {}

    // After a failure the state's remaining actions are skipped.
    void EndAction(bool success = true);

    // The routine ends with the action, if not sooner.
    RoutineHandle StartRoutine(Routine routine);

private:
    std::vector<RoutineHandle> _routines;
    bool _initialized = false;
    bool _running = false;
    bool _failed = false;
};

// A test on a transition. It is enabled for as long as the transition could be taken.
class ConditionTask : public Task {
public:
    // For the graph.
    void SetEnabled(bool enabled);
    bool Holds();

protected:
    virtual void WhenEnabled() {}
    virtual void WhenDisabled() {}
    virtual bool Check() { return false; }

    // Gives the answer of the next check, if that comes in this frame or the next. Ignored while disabled.
    void Yield(bool answer = true);

private:
    bool _enabled = false;
    std::optional<bool> _yielded;
    std::int64_t _yieldFrame = 0;
};

struct TaskType {
    const TypeInfo& (*info)() = nullptr;
    std::unique_ptr<Task> (*create)() = nullptr;
};

// Data names a task by its class, less the ending "ActionTask" or "ConditionTask".
bool RegisterTask(const std::type_info& type, TaskType taskType);
const TaskType* FindTaskType(std::string_view name);

template <class T>
std::unique_ptr<Task> CreateTask() {
    return std::make_unique<T>();
}

}  // namespace Engine

// One of these stands in the .cpp file of each task.
#define REGISTER_TASK(Class)                                                \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) = \
        ::Engine::RegisterTask(typeid(Class), {&::Engine::TypeOf<Class>, &::Engine::CreateTask<Class>})
