#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/task.h"

namespace Engine {

// A condition as a graph's file gives it: a task, a variable, a word about the state's actions, or a group of them.
class GraphCondition {
public:
    // For a task's field.
    void Read(const DataNode& node, const Reader& reader);

    void SetEnabled(bool enabled) const;
    bool Holds(const GraphOwner& owner) const;

private:
    friend class GraphReader;

    enum class Kind { All, Either, Task, Variable, Done, Failed };

    Kind _kind = Kind::All;
    bool _inverted = false;
    std::vector<GraphCondition> _parts;
    std::shared_ptr<ConditionTask> _task;
    Variable<bool> _variable;
};

// The states, tasks and variables that one owner runs.
struct Graph {
    using Actions = std::vector<std::unique_ptr<ActionTask>>;

    struct Transition {
        int target = 0;
        GraphCondition condition;
    };

    struct State {
        std::string name;
        Actions actions;
        Actions exitActions;
        std::vector<Transition> transitions;
    };

    // With no owner the graph can only be checked.
    static Graph Read(const DataNode& document, const Reader& reader, GraphOwner* owner);

    std::vector<State> states;
    std::vector<Transition> fromAnyState;
};

}  // namespace Engine
