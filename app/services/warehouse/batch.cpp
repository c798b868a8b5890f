/*
 * Gathers records by event name until Snapshot moves them out as one JSON object with an array for
 * each name.
 */
#include "app/services/warehouse/batch.h"

#include "app/services/warehouse/event_behaviour.h"
#include "engine/scene/world.h"

namespace Zorvik::Platform::Warehouse {

Batch& Batch::Instance() {
    return Engine::Use<Batch>();
}

void Batch::Event(EventBehaviour& event) {
    JSON::Object record = event.ToJson();
    _records[event.EventName()].Add(std::move(record));
}

JSON::Node Batch::Snapshot() {
    JSON::Object snapshot;
    for (auto& [name, records] : _records) {
        snapshot.Set(name, std::move(records));
    }
    // Moving the arrays out leaves their names in the map, so without this IsDirty would stay
    // true.
    _records.clear();
    return snapshot;
}

}  // namespace Zorvik::Platform::Warehouse
