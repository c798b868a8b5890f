/*
 * Sends the graph events listed in data, by index or all together, with a routine for each that
 * waits out the delay and then picks one graph or all of them.
 */
#include "app/shell/flow/dispatch_graph_event.h"

namespace ZorvikVune {

REGISTER_COMPONENT(DispatchGraphEvent);

void GraphEventData::Describe(Engine::Schema<GraphEventData>& schema) {
    schema.Field("eventName", &GraphEventData::eventName)
        .Field("eventValue", &GraphEventData::eventValue)
        .Field("fsmOwner", &GraphEventData::fsmOwner)
        .Field("isGlobal", &GraphEventData::isGlobal)
        .Field("delay", &GraphEventData::delay);
}

void DispatchGraphEvent::Describe(Engine::Schema<DispatchGraphEvent>& schema) {
    schema.Field("graphEvents", &DispatchGraphEvent::_graphEvents)
        .Operation("DispatchEventByIndex", &DispatchGraphEvent::DispatchEventByIndex)
        .Operation("DispatchAllEvents", &DispatchGraphEvent::DispatchAllEvents);
}

void DispatchGraphEvent::DispatchEventByIndex(int eventIndex) {
    // An index outside the list makes at() throw; a negative one turns into a huge size_t and so
    // throws too.
    StartRoutine(Dispatch(_graphEvents.at(static_cast<size_t>(eventIndex))));
}

void DispatchGraphEvent::DispatchAllEvents() {
    for (const GraphEventData& event : _graphEvents) {
        // The delays run side by side: events with delays of 1 and 3 seconds go out after 1 and 3,
        // not 1 and 4.
        StartRoutine(Dispatch(event));
    }
}

// Takes its own copy, as the routine outlives the call that started it and must not depend on the
// list.
Engine::Routine DispatchGraphEvent::Dispatch(GraphEventData event) {
    co_await Engine::Seconds(event.delay);
    if (event.isGlobal || !event.fsmOwner) {
        Engine::GraphOwner::SendGlobalEvent(event.eventName, event.eventValue);
    } else {
        event.fsmOwner->SendEvent(event.eventName, event.eventValue);
    }
}

}  // namespace ZorvikVune
