#pragma once

#include <string>
#include <vector>

#include "engine/graph/graph_owner.h"

namespace ZorvikVune {

struct GraphEventData {
    static void Describe(Engine::Schema<GraphEventData>& schema);

    std::string eventName;
    std::string eventValue;

    // With none, the event goes to all graphs.
    Engine::Ref<Engine::GraphOwner> fsmOwner;
    bool isGlobal = false;
    float delay = 0;
};

// Sends the graph events that data lists, each after its delay and no sooner than the next frame.
class DispatchGraphEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DispatchGraphEvent>& schema);

    void DispatchEventByIndex(int eventIndex);
    void DispatchAllEvents();

private:
    static Engine::Routine Dispatch(GraphEventData event);

    std::vector<GraphEventData> _graphEvents;
};

}  // namespace ZorvikVune
