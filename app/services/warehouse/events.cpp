/*
 * Supplies the members that each kind of event adds to the common ones when EventBehaviour::ToJson
 * calls its Record. A transition also changes shared state: it begins the batch's next mode, which
 * the records after it carry.
 */
#include "app/services/warehouse/events.h"

#include "app/services/warehouse/batch.h"
#include "app/services/warehouse/session_description.h"

namespace Zorvik::Platform::Warehouse {

REGISTER_COMPONENT(TransitionBehaviour);
REGISTER_COMPONENT(SessionBehaviour);
REGISTER_COMPONENT(ConnectBehaviour);
REGISTER_COMPONENT(DisconnectBehaviour);
REGISTER_COMPONENT(ExampleEvent);

void TransitionBehaviour::Describe(Engine::Schema<TransitionBehaviour>& schema) {
    // The base's description brings in the Fire operation, so that data can still call it on this
    // type.
    schema.Base<EventBehaviour>().Field("modeName", &TransitionBehaviour::_modeName);
}

void TransitionBehaviour::Record(JSON::Object& json) {
    json.Set("ModeName", _modeName);
    // The parent is the mode that is being left, so it has to be read before BeginMode replaces
    // it. If A is current, this record names A, and the next event falls under a new mode.
    json.Set("Parent", Batch::Instance().Mode());
    Batch::Instance().BeginMode();
}

void SessionBehaviour::Record(JSON::Object& json) {
    json.Set("Application", DescribeApplication());
    json.Set("System", DescribeSystem());
}

void ConnectBehaviour::Describe(Engine::Schema<ConnectBehaviour>& schema) {
    schema.Base<EventBehaviour>().Field("profiler", &ConnectBehaviour::_profiler);
}

void ConnectBehaviour::Record(JSON::Object& json) {
    // Data has to have wired the profiler by the time the event fires.
    _profiler->Profile().Record(json);
    json.Set("MACAddress", _profiler->Profile().MACAddress);
}

void DisconnectBehaviour::Describe(Engine::Schema<DisconnectBehaviour>& schema) {
    schema.Base<EventBehaviour>()
        .Field("error", &DisconnectBehaviour::Error)
        .Field("reason", &DisconnectBehaviour::Reason);
}

void DisconnectBehaviour::Record(JSON::Object& json) {
    json.Set("Error", Error);
    json.Set("Reason", Reason);
}

}  // namespace Zorvik::Platform::Warehouse
