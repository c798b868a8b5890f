/*
 * Turns a fired event into an analytics entry: Fire starts an empty JSON object, Record has the
 * subclass fill it through the collector, and the text copies of the properties are logged.
 */
#include "app/services/analytics/vune_event.h"

#include "app/services/app_version.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Platform {

namespace JSON = Zorvik::Platform::JSON;

void VuneEventBehaviour::AnayliticsJsonObject::Set(const std::string& key, const JSON::Node& value) {
    _json.Set(key, value);
    // Bools are picked out first to be written as "True" or "False"; an empty node becomes "".
    if (value == true || value == false) {
        _properties[key] = value == true ? "True" : "False";
    } else {
        _properties[key] = value == JSON::Node() ? "" : value.ToString();
    }
}

void VuneEventBehaviour::Fire() {
    JSON::Object json;
    Record(json);
}

void VuneEventBehaviour::Record(JSON::Object& json) {
    AnayliticsJsonObject collector(json);
    DoRecord(collector);
    collector.Set("AppVersion", AssetManagement::AppVersion::CurrentVersion().ToString());
    // An event with an empty name is recorded but not logged.
    if (std::string name = EventName(); !name.empty()) {
        Engine::Use<Engine::Analytics>().LogEvent(std::move(name), collector.Properties());
    }
}

}  // namespace ZorvikVune::Platform
