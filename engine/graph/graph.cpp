/*
 * Turns a graph's document into states, actions and transitions, and evaluates the conditions on
 * those transitions. Graph::Read puts a GraphReader in place for the length of one read; it
 * collects the variables first, then builds tasks by name from the registry and fills in their
 * fields. Fields that start with "$", and fields that are conditions themselves, come back to that
 * reader through a static pointer, so they can be read only while it exists. At run time
 * GraphCondition passes enabling down to its tasks and combines their answers.
 */
#include "engine/graph/graph.h"

#include <map>

#include "engine/core/text.h"
#include "engine/graph/graph_owner.h"

namespace Engine {

// Builds a graph from its file. While one exists, the fields of tasks can find the graph's variables through it.
class GraphReader {
public:
    // The reader that was current is kept and put back by the destructor, so a graph that is read
    // during the reading of another leaves the outer one's variables in reach afterwards.
    GraphReader(const Reader& reader, GraphOwner* owner)
        : _reader(reader), _owner(owner), _outer(std::exchange(_current, this)) {}
    GraphReader(const GraphReader&) = delete;
    GraphReader& operator=(const GraphReader&) = delete;
    ~GraphReader() { _current = _outer; }

    static GraphReader& Current(const DataNode& at) {
        if (!_current) {
            at.Fail("this can only stand in a graph");
        }
        return *_current;
    }

    // The variables have to come before the states, as the tasks' fields look them up while they
    // are read. Transitions get the whole list of states, so they may name one that stands further
    // down.
    Graph Read(const DataNode& document) {
        document.AllowKeys({"variables", "states", "any"});
        if (const DataNode* variables = document.Find("variables")) {
            for (const DataNode& entry : variables->Entries()) {
                _variables[entry.Key()] = std::make_shared<GraphValue>(ReadGraphValue(entry));
            }
        }
        const auto& states = document.Require("states").Entries();
        if (states.empty()) {
            document.Fail("expected at least one state");
        }
        Graph graph;
        for (const DataNode& state : states) {
            state.AllowKeys({"do", "exit", "to"});
            graph.states.push_back({state.Key(), ReadActions(state.Find("do")), ReadActions(state.Find("exit")),
                                    ReadTransitions(state.Find("to"), states)});
        }
        graph.fromAnyState = ReadTransitions(document.Find("any"), states);
        return graph;
    }

    // The "$" is cut off for the search: "$charged" finds the entry "charged". The pointer is
    // shared, so what one task sets through its field is seen by the others that name the same
    // variable.
    std::shared_ptr<GraphValue> FindVariable(const DataNode& node) const {
        const auto found = _variables.find(node.Text().substr(1));
        if (found == _variables.end()) {
            node.Fail(fmt::format("there is no variable '{}'", node.Text()));
        }
        return found->second;
    }

    GraphCondition ReadCondition(const DataNode& node) {
        if (node.IsScalar()) {
            return ReadNamedCondition(node.Text(), nullptr, node);
        }
        // The kind is All by default. The items of a list are whole conditions and may be groups
        // again, while an entry of a map is a named condition with its value as the fields.
        GraphCondition all;
        for (const DataNode& part : node.IsList() ? node.Items() : node.Entries()) {
            all._parts.push_back(node.IsList() ? ReadCondition(part) : ReadNamedCondition(part.Key(), &part, part));
        }
        return all;
    }

private:
    GraphCondition ReadNamedCondition(std::string_view name, const DataNode* fields, const DataNode& at) {
        using Kind = GraphCondition::Kind;
        constexpr std::string_view kNot = "not ";
        GraphCondition condition;
        // "not $charged" becomes an inverted condition with the name "$charged"; the tests below
        // see the name without the prefix.
        if (name.starts_with(kNot)) {
            condition._inverted = true;
            name.remove_prefix(kNot.size());
        }
        if (name == "either" && fields) {
            condition._kind = Kind::Either;
            // A list or a map is read as an All group first, and its parts are then taken over, so
            // that they are joined by "or" instead of "and".
            condition._parts = ReadCondition(*fields)._parts;
        } else if (name == "done" || name == "failed") {
            condition._kind = name == "done" ? Kind::Done : Kind::Failed;
        } else if (name.starts_with('$')) {
            condition._kind = Kind::Variable;
            // The name goes on as a node of its own because the node at hand may still carry the
            // "not ". Variable<bool> then fails on a variable that is not a bool.
            condition._variable.Read(at.Fragment(std::string(name)), _reader);
        } else {
            condition._kind = Kind::Task;
            condition._task = ReadTask<ConditionTask>(name, fields, at, "condition");
        }
        return condition;
    }

    template <class T>
    std::unique_ptr<T> ReadTask(std::string_view name, const DataNode* fields, const DataNode& at,
                                std::string_view what) {
        const TaskType* type = FindTaskType(name);
        std::unique_ptr<Task> task = type ? type->create() : nullptr;
        // The cast of a null pointer gives null, so an unknown name and a task of the wrong sort,
        // such as an action where a condition is due, end in the same failure.
        if (!dynamic_cast<T*>(task.get())) {
            at.Fail(fmt::format("there is no {} '{}'", what, name));
        }
        task->_graph = _owner;
        if (fields && !fields->IsNothing()) {
            ReadTaskFields(type->info(), *task, *fields);
        }
        // The callback holds a reference to the task, so the task has to live until it has run.
        // Releasing the pointer below does not move the object.
        _reader.WhenRead([&read = *task] { read.WhenRead(); });
        return std::unique_ptr<T>(static_cast<T*>(task.release()));
    }

    void ReadTaskFields(const TypeInfo& type, Tracked& task, const DataNode& node) const {
        // All that is given goes to the first field if it cannot be meant for several.
        const bool namesAField = node.IsMap() && (node.Entries().empty() || type.FindField(node.Entries()[0].Key()));
        if (!type.fields.empty() && (node.IsScalar() || (type.fields.size() == 1 && !namesAField))) {
            type.fields[0].read(type.fields[0].In(&task), node, _reader);
        } else {
            ReadFields(type, &task, node, _reader);
        }
    }

    Graph::Actions ReadActions(const DataNode* node) {
        Graph::Actions actions;
        if (node) {
            AddActions(actions, *node);
        }
        return actions;
    }

    // Nested lists are flattened in the order of the document, which is the order in which the
    // actions run: a list of one name and a map of two entries gives three actions.
    void AddActions(Graph::Actions& actions, const DataNode& node) {
        if (node.IsScalar()) {
            actions.push_back(ReadTask<ActionTask>(node.Text(), nullptr, node, "action"));
        } else if (node.IsList()) {
            for (const DataNode& item : node.Items()) {
                AddActions(actions, item);
            }
        } else {
            for (const DataNode& entry : node.Entries()) {
                actions.push_back(ReadTask<ActionTask>(entry.Key(), &entry, entry, "action"));
            }
        }
    }

    std::vector<Graph::Transition> ReadTransitions(const DataNode* node, const std::vector<DataNode>& states) {
        std::vector<Graph::Transition> transitions;
        if (!node) {
            return transitions;
        }
        for (const DataNode& entry : node->Entries()) {
            // The position in the document serves as the index in Graph::states, since Read adds
            // the states in the same order. With the states idle, run and jump, "jump" gives the
            // target 2.
            const auto target = std::find_if(states.begin(), states.end(),
                                             [&](const DataNode& state) { return state.Key() == entry.Key(); });
            if (target == states.end()) {
                entry.Fail(fmt::format("there is no state '{}'", entry.Key()));
            }
            // A group without parts holds at all times, so a target with nothing after it is
            // refused rather than taken as a condition.
            if (entry.IsNothing()) {
                entry.Fail("expected a condition");
            }
            transitions.push_back({static_cast<int>(target - states.begin()), ReadCondition(entry)});
        }
        return transitions;
    }

    static inline GraphReader* _current = nullptr;

    const Reader& _reader;
    GraphOwner* _owner;
    GraphReader* _outer;
    std::map<std::string, std::shared_ptr<GraphValue>> _variables;
};

// The kind chosen here binds the fields later: a variable declared as 1 is a double, and a
// Variable<bool> that names it fails to read.
GraphValue ReadGraphValue(const DataNode& node) {
    const std::string& text = node.Text();
    if (text == "true" || text == "false") {
        return node.Bool();
    }
    const std::optional<double> number = ParseNumber<double>(text);
    return number ? GraphValue(*number) : GraphValue(text);
}

std::shared_ptr<GraphValue> ReadGraphVariable(const DataNode& node) {
    return node.IsScalar() && node.Text().starts_with('$') ? GraphReader::Current(node).FindVariable(node) : nullptr;
}

// The reader is a temporary and is gone when this returns. The variables live on through the
// pointers that the tasks' fields hold.
Graph Graph::Read(const DataNode& document, const Reader& reader, GraphOwner* owner) {
    return GraphReader(reader, owner).Read(document);
}

void GraphCondition::Read(const DataNode& node, const Reader&) {
    *this = GraphReader::Current(node).ReadCondition(node);
}

void GraphCondition::SetEnabled(bool enabled) const {
    if (_task) {
        _task->SetEnabled(enabled);
    }
    for (const GraphCondition& part : _parts) {
        part.SetEnabled(enabled);
    }
}

// Comparing with _inverted flips the answer if it is set. Without parts All holds and Either does
// not. Both stop at the first part that decides, so the tasks after it are not asked and keep a
// yielded answer for a later check.
bool GraphCondition::Holds(const GraphOwner& owner) const {
    const auto holds = [&](const GraphCondition& part) { return part.Holds(owner); };
    switch (_kind) {
        case Kind::All:
            return std::all_of(_parts.begin(), _parts.end(), holds) != _inverted;
        case Kind::Either:
            return std::any_of(_parts.begin(), _parts.end(), holds) != _inverted;
        case Kind::Task:
            return _task->Holds() != _inverted;
        case Kind::Variable:
            return _variable.Get() != _inverted;
        case Kind::Done:
            return owner.ActionsHaveEnded() != _inverted;
        case Kind::Failed:
            return owner.AnActionHasFailed() != _inverted;
    }
    return false;
}

}  // namespace Engine
