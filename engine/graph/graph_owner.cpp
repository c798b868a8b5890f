/*
 * Runs a graph as a state machine, one step per graphs phase. GraphSystem calls Update on the
 * owners, which starts the next actions, follows the transitions that hold, and then offers the
 * queued events one by one. A change of state goes through GoTo, which leaves the old state, runs
 * its exit actions and enters the new one. _state is -1 while no state is active, and code that
 * may have been interrupted by an action checks it before using the graph again.
 */
#include "engine/graph/graph_owner.h"

#include "engine/graph/graph.h"
#include "engine/scene/world.h"

namespace Engine {

// Runs the enabled graphs, oldest first.
class GraphSystem final : public System {
public:
    void Add(GraphOwner& owner) { _owners.emplace_back(owner); }

    // SendEvent just queues, so no action runs during this loop and the list cannot grow under it.
    void SendToAll(const std::string& name, const std::string& value) const {
        for (const Ref<GraphOwner>& owner : _owners) {
            if (owner) {
                owner->SendEvent(name, value);
            }
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Graphs) {
            return;
        }
        // By index: an action may make further graphs.
        for (size_t i = 0; i < _owners.size(); ++i) {
            // The pointer is taken out before Update because a graph added meanwhile may move the
            // vector's elements. Owners that are gone are erased after the loop, so that no index
            // shifts.
            if (GraphOwner* owner = _owners[i].Get()) {
                Log::Guarded(owner, [owner] { owner->Update(); });
            }
        }
        std::erase_if(_owners, [](const Ref<GraphOwner>& owner) { return !owner; });
    }

private:
    std::vector<Ref<GraphOwner>> _owners;
};

namespace {

// "Name", or "Name=value".
GraphEvent ParseEvent(std::string_view text) {
    // "Hit=3" gives "Hit" and "3", and "a=b=c" gives "a" and "b=c". Without a "=" the whole text
    // is the name and the value is empty.
    const size_t equals = text.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : text.substr(equals + 1);
    return {std::string(text.substr(0, equals)), std::string(value)};
}

void EnableConditions(const std::vector<Graph::Transition>& transitions, bool enabled) {
    for (const Graph::Transition& transition : transitions) {
        transition.condition.SetEnabled(enabled);
    }
}

// Lets a button that has no graph at hand send an event to all graphs.
class GraphEventSender final : public Component {
public:
    static void Describe(Schema<GraphEventSender>& schema) {
        schema.Operation("SendToAll", &GraphEventSender::SendToAll);
    }

private:
    void SendToAll(std::string_view text) {
        const GraphEvent event = ParseEvent(text);
        GraphOwner::SendGlobalEvent(event.name, event.value);
    }
};

}  // namespace

REGISTER_COMPONENT(GraphOwner);
REGISTER_COMPONENT(GraphEventSender);

void GraphOwner::Describe(Schema<GraphOwner>& schema) {
    schema.Rank(kRank)
        .Field("graph", &GraphOwner::_source)
        .Operation("Send", &GraphOwner::Send)
        .Operation("SendToAll", &GraphOwner::SendToAll);
}

GraphOwner::GraphOwner() = default;
GraphOwner::~GraphOwner() = default;

// Each owner builds tasks of its own when it is created; reading them here finds the faults when the file is loaded.
void GraphOwner::Source::Read(const DataNode& node, const Reader& reader) {
    document = std::make_shared<DataNode>(node.IsMap() ? node : World::Current().Data().Document(node, ".graph.yaml"));
    self = reader.self;
    root = reader.root;
    // With a null owner the tasks have no graph to refer to, so this copy must never be started.
    const auto checked = std::make_shared<const Graph>(Graph::Read(*document, reader, nullptr));
    if (reader.whenRead) {
        // Its tasks are checked after all is read, and are kept until then.
        reader.whenRead->push_back([checked] {});
    }
}

void GraphOwner::Source::Remap(const Remapping& remapping) {
    DataType<Ref<Object>>::Remap(self, remapping);
    DataType<Ref<Object>>::Remap(root, remapping);
}

// Events sent while the graph is absent or inactive are dropped, not kept for later.
void GraphOwner::SendEvent(std::string name, std::string value) {
    if (_graph && IsActiveAndEnabled()) {
        _events.push_back({std::move(name), std::move(value)});
    }
}

void GraphOwner::SendGlobalEvent(const std::string& name, const std::string& value) {
    Use<GraphSystem>().SendToAll(name, value);
}

void GraphOwner::Send(std::string_view text) {
    GraphEvent event = ParseEvent(text);
    SendEvent(std::move(event.name), std::move(event.value));
}

void GraphOwner::SendToAll(std::string_view text) {
    const GraphEvent event = ParseEvent(text);
    SendGlobalEvent(event.name, event.value);
}

std::string_view GraphOwner::CurrentState() const {
    return _state < 0 ? std::string_view() : _graph->states[_state].name;
}

// A state must be current, as it is used as an index. A state without actions has ended at once,
// since 0 of 0 are started. A failure counts as an end even if further actions were never started.
bool GraphOwner::ActionsHaveEnded() const {
    const Graph::Actions& actions = _graph->states[_state].actions;
    return AnActionHasFailed() || (_actionsStarted == actions.size() && !(LastAction() && LastAction()->IsRunning()));
}

bool GraphOwner::AnActionHasFailed() const {
    return LastAction() && LastAction()->HasFailed();
}

// Actions run one at a time, so the one started last is the only one that can still be running.
ActionTask* GraphOwner::LastAction() const {
    return _state >= 0 && _actionsStarted > 0 ? _graph->states[_state].actions[_actionsStarted - 1].get() : nullptr;
}

void GraphOwner::WhenCreated() {
    if (_source.document) {
        const Reader reader{_source.self.Get(), _source.root.Get()};
        _graph = std::make_unique<Graph>(Graph::Read(*_source.document, reader, this));
        Use<GraphSystem>().Add(*this);
    }
}

void GraphOwner::FirstFrame() {
    _hadFirstFrame = true;
    if (_graph) {
        Start();
    }
}

// Leaving sets _state to -1, by which Update knows to start anew once the owner is enabled again.
// Exit actions do not run here, as only GoTo runs them.
void GraphOwner::WhenDisabled() {
    _events.clear();
    if (_state >= 0) {
        Leave();
    }
    if (_graph) {
        EnableConditions(_graph->fromAnyState, false);
    }
}

void GraphOwner::Start() {
    EnableConditions(_graph->fromAnyState, true);
    Enter(0);
    Settle();
}

void GraphOwner::Update() {
    if (!_hadFirstFrame || !IsActiveAndEnabled()) {
        return;
    }
    if (_state < 0) {
        Start();
    } else {
        RunActions();
        Settle();
    }
    // The queue is emptied before the loop, so events sent by actions during it wait for the next
    // update. An event counts for one transition; the Settle after it runs without one.
    for (const GraphEvent& event : std::exchange(_events, {})) {
        _offered = event;
        const bool taken = TakeTransition();
        _offered.reset();
        if (taken) {
            Settle();
        }
    }
}

void GraphOwner::Settle() {
    // Ends a ring of transitions that all hold. From A, with A and B leading to each other, it
    // goes to B, to A and to B again, finds B visited and stops there until the next update.
    std::vector<int> visited;
    while (TakeTransition() && std::find(visited.begin(), visited.end(), _state) == visited.end()) {
        visited.push_back(_state);
    }
}

bool GraphOwner::TakeTransition() {
    if (_state < 0) {
        return false;
    }
    for (const Graph::Transition& transition : _graph->fromAnyState) {
        const GraphCondition& condition = transition.condition;
        // Re-entering the current state needs an event that makes the difference. Otherwise a
        // condition that simply stays true would restart the state over and over.
        const bool mayEnter = transition.target != _state || (_offered && !HoldsWithoutEvent(condition));
        if (mayEnter && condition.Holds(*this)) {
            // A condition that has latched starts afresh.
            condition.SetEnabled(false);
            condition.SetEnabled(true);
            return GoTo(transition.target);
        }
    }
    for (const Graph::Transition& transition : _graph->states[_state].transitions) {
        if (transition.condition.Holds(*this)) {
            return GoTo(transition.target);
        }
    }
    return false;
}

bool GraphOwner::HoldsWithoutEvent(const GraphCondition& condition) {
    std::optional<GraphEvent> offered = std::exchange(_offered, std::nullopt);
    const bool holds = condition.Holds(*this);
    _offered = std::move(offered);
    return holds;
}

// False if an action has switched the graph off.
bool GraphOwner::GoTo(int state) {
    _offered.reset();
    // The state is looked up before Leave, which resets _state to -1.
    const Graph::State& left = _graph->states[_state];
    Leave();
    for (const auto& action : left.exitActions) {
        // An exit action is stopped right after its start, so it cannot go on over several frames.
        action->Start();
        action->Stop();
    }
    // An exit action may have disabled the owner, and then no state is entered.
    if (IsActiveAndEnabled()) {
        Enter(state);
    }
    return _state >= 0;
}

void GraphOwner::Enter(int state) {
    _state = state;
    _actionsStarted = 0;
    _enteredAt = Time::Now();

    // Before the actions, so that no condition misses what they cause.
    EnableConditions(_graph->states[state].transitions, true);
    RunActions();
}

void GraphOwner::Leave() {
    // Fetched first, because LastAction gives null once _state is -1. The action is stopped after
    // that, so its WhenStopped finds the graph in no state.
    ActionTask* action = LastAction();
    EnableConditions(_graph->states[std::exchange(_state, -1)].transitions, false);
    if (action) {
        action->Stop();
    }
}

void GraphOwner::RunActions() {
    // Goes on until an action keeps running, one fails or none is left. _state is tested first
    // since an action may disable the graph. The count is raised before Start, so that LastAction
    // is already the action being started.
    while (_state >= 0 && !ActionsHaveEnded() && !(LastAction() && LastAction()->IsRunning())) {
        _graph->states[_state].actions[_actionsStarted++]->Start();
    }
}

}  // namespace Engine
