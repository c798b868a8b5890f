#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class ActionTask;
class GraphCondition;
struct Graph;

struct GraphEvent {
    std::string name;
    std::string value;
};

// Runs a .graph.yaml file (see docs/graphs.md) while it is enabled. The first state is entered in the component's
// first frame, ahead of components of the usual rank; enabling it again starts the graph anew.
class GraphOwner final : public Component {
public:
    static constexpr int kRank = -50;

    static void Describe(Schema<GraphOwner>& schema);

    GraphOwner();
    ~GraphOwner() override;

    // Events are offered to the transitions in order, when graphs next run; one that none takes is dropped.
    void SendEvent(std::string name, std::string value = {});
    static void SendGlobalEvent(const std::string& name, const std::string& value = {});

    // Empty while the graph is not running.
    std::string_view CurrentState() const;

    // The event that the transitions are being offered, if any.
    const std::optional<GraphEvent>& OfferedEvent() const { return _offered; }

    // Of the current state.
    bool ActionsHaveEnded() const;
    bool AnActionHasFailed() const;
    double SecondsInState() const { return Time::Now() - _enteredAt; }

private:
    friend class GraphSystem;

    // The file, and the objects that its paths start from.
    struct Source {
        void Read(const DataNode& node, const Reader& reader);
        void Remap(const Remapping& remapping);

        std::shared_ptr<const DataNode> document;
        Ref<Object> self;
        Ref<Object> root;
    };

    void WhenCreated() override;
    void FirstFrame() override;
    void WhenDisabled() override;

    // "Name", or "Name=value".
    void Send(std::string_view text);
    void SendToAll(std::string_view text);

    void Update();
    void Start();
    void Settle();
    bool TakeTransition();
    bool HoldsWithoutEvent(const GraphCondition& condition);
    bool GoTo(int state);
    void Enter(int state);
    void Leave();
    void RunActions();
    ActionTask* LastAction() const;

    Source _source;
    std::unique_ptr<Graph> _graph;
    std::vector<GraphEvent> _events;
    std::optional<GraphEvent> _offered;
    int _state = -1;
    double _enteredAt = 0;

    // How many of the state's actions have been started.
    size_t _actionsStarted = 0;
    bool _hadFirstFrame = false;
};

}  // namespace Engine
