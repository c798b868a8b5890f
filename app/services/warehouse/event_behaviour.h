#pragma once

#include <string>

#include "app/services/web/json.h"
#include "engine/scene/component.h"

namespace Zorvik::Platform::Warehouse {

// One kind of analytics event. Data can call `Fire`.
class EventBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<EventBehaviour>& schema);

    virtual std::string EventName() const = 0;

    // Adds the event's record to the batch.
    virtual void Fire();

    // A new record: the members that all have, and the event's own.
    JSON::Object ToJson();

protected:
    virtual void Record(JSON::Object& json) = 0;
};

}  // namespace Zorvik::Platform::Warehouse
