#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/variable.h"
#include "engine/scene/component.h"

namespace Engine {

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
    const GraphEvent* OfferedEvent() const { return _offered; }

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
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenDisabled() override;

    // "Name", or "Name=value".
    void Send(std::string_view event);
    void SendToAll(std::string_view event);

    void Update();
    void Start();
    void Settle();
    bool TakeTransition();
    void Enter(int state);
    void Leave();
    void RunActions();

    Source _source;
    std::unique_ptr<Graph> _graph;
    std::vector<GraphEvent> _events;
    const GraphEvent* _offered = nullptr;
    int _state = -1;

    // How many of the state's actions have been started.
    size_t _actionsStarted = 0;
    bool _hadFirstFrame = false;
};

}  // namespace Engine
