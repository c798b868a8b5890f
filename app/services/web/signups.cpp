/*
 * Sends sign-ups and later events to one web service. Both endpoints wrap what they send with
 * SignupBody, and Sign puts a digest of the finished body in a header. The reply to a sign-up
 * brings an id, which the service keeps in memory and in the preferences, and event requests read
 * it back from the service.
 */
#include "app/services/web/signups.h"

#include "app/services/warehouse/event_behaviour.h"
#include "app/services/web/logger.h"
#include "engine/device/json_value.h"
#include "engine/device/md5.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace Zorvik::Platform::Signups {

constexpr std::string_view kIdKey = "SID";

// Sends one event for the user who has signed up.
class EventEndpoint final : public SignedEndpoint {
public:
    static void Describe(Engine::Schema<EventEndpoint>& schema) {
        schema.Base<AbstractEndpoint>().Field("event", &EventEndpoint::_event);
    }

private:
    std::optional<JSON::Node> Body() override {
        JSON::Object record = _event->ToJson();
        record.Set("name", _event->EventName());
        // The id is taken out of the record because it travels beside the events, in the body that
        // SignupBody builds.
        record.Remove("SID");
        return SignupBody(Service()->Id(), std::move(record));
    }

    // The replies to an event are dropped, so they leave the stored id as it is.
    void Ok(const std::string&) override {}
    void Created(const std::string&) override {}

    Engine::Ref<Warehouse::EventBehaviour> _event;
};

REGISTER_COMPONENT(EventEndpoint);
REGISTER_COMPONENT(SignupEndpoint);
REGISTER_COMPONENT(SignupsService);

void SignupsService::StoreId(std::string id) {
    _id = std::move(id);
    Engine::Use<Engine::Preferences>().SetString(kIdKey, _id);
}

// Restores the id that StoreId saved, so events can be sent without a new sign-up.
void SignupsService::WhenCreated() {
    _id = Engine::Use<Engine::Preferences>().GetString(kIdKey);
}

std::string SignedEndpoint::Signature(const std::string& body) const {
    return Engine::Md5(Service()->Secret + body);
}

JSON::Node SignedEndpoint::SignupBody(const std::string& email, JSON::Node event) {
    return JSON::Object{{"email", email}, {"events", JSON::Array{std::move(event)}}, {"thirteen_or_over", true}};
}

void SignedEndpoint::Sign(Engine::HttpRequest& request) const {
    Log().Info("Signing request!");
    // The digest covers the body as it stands now, so the body must be complete before this and
    // unchanged after it.
    request.headers["X-Zorvik-Signature"] = Signature(request.body);
    Log().Info("Signature: (withheld)");
}

void SignedEndpoint::Failure(const std::string& message) {
    Log().Error("Could not perform Email signup: " + message);
}

void SignupEndpoint::Ok(const std::string& body) {
    try {
        // An empty id does not replace the one already stored, and neither does a reply that
        // cannot be read, which is logged below.
        if (std::string id = Engine::JsonValue::Parse(body)["sid"].Text(); !id.empty()) {
            Service()->StoreId(std::move(id));
        }
    } catch (const Engine::JsonError& error) {
        Log().Error(fmt::format("Could not read the reply to the signup: {}", error.what()));
    }
}

}  // namespace Zorvik::Platform::Signups
