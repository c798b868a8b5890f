/*
 * Turns an event into a record: Fire hands the event to the batch, which calls back ToJson, which
 * lets the subclass add its own members through Record.
 */
#include "app/services/warehouse/event_behaviour.h"

#include "app/services/warehouse/batch.h"
#include "app/services/web/timestamp.h"
#include "engine/device/guid.h"

namespace Zorvik::Platform::Warehouse {

void EventBehaviour::Describe(Engine::Schema<EventBehaviour>& schema) {
    schema.Operation("Fire", &EventBehaviour::Fire);
}

void EventBehaviour::Fire() {
    Batch::Instance().Event(*this);
}

JSON::Object EventBehaviour::ToJson() {
    const Batch& batch = Batch::Instance();
    JSON::Object json{{"Mode", batch.Mode()},
                      {"ID", Engine::NewGuid()},
                      {"Timestamp", Timestamp::Now()},
                      {"Session", batch.Session()}};
    // Comes after the mode has been read, since a transition's Record begins a new one.
    Record(json);
    return json;
}

}  // namespace Zorvik::Platform::Warehouse
