#include "app/services/warehouse/publish_endpoints.h"

#include "app/services/warehouse/batch.h"
#include "app/services/warehouse/routes.h"

namespace Zorvik::Platform::Warehouse {
namespace {

// Posts with no body.
template <const char* kRoute>
class RouteEndpoint final : public PublishBehaviour {
    std::string Path() const override { return kRoute; }
};

std::string_view RouteName(Toys::ToyTypes toyType, BotId botId) {
    switch (toyType) {
        case Toys::ToyTypes::DwixPlus:
            return "dwixplus";
        case Toys::ToyTypes::ZorvikVune:
            return "vune";
        case Toys::ToyTypes::ZorvikJexo:
            return "jexo";
        case Toys::ToyTypes::Zorvik:
            if (botId == BotId::Zorvik2) {
                return "zorvik";
            }
            return botId == BotId::DWIX ? "dwix" : "unknown";
        default:
            return "unknown";
    }
}

}  // namespace

REGISTER_COMPONENT(BotActivationEndpoint);
REGISTER_COMPONENT_AS(RouteEndpoint<kBoteventsIngressRoute>, "BoteventsEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kAppWendrakelIngressRoute>, "AppWendrakelEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kWendrakelIngressRoute>, "WendrakelEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kVuneIngressRoute>, "VuneEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kPelkQZTIngressRoute>, "PelkQZTEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kSmartToyWobrinIngressRoute>, "SmartToyWobrinEndpoint");
REGISTER_COMPONENT_AS(RouteEndpoint<kOrlumbexIngressRoute>, "OrlumbexEndpoint");

void PublishBehaviour::Failure(const std::string& message) {
    Engine::Log::Info(" Warehouse Service Failure reported: {} ", message);
}

std::string BotActivationEndpoint::Path() const {
    return fmt::format("/api/v1/ingress/{}", RouteName(ToyType, BotProfiler->Profile().BotID));
}

std::optional<JSON::Node> BotActivationEndpoint::Body() {
    const BotProfile& bot = BotProfiler->Profile();
    JSON::Object record{{"ID", bot.ID},
                        {"MACAddress", bot.MACAddressRaw},
                        {"Mode", kNoMode},
                        {"Session", bot.Session},
                        {"Timestamp", bot.Timestamp}};
    bot.Record(record);
    return JSON::Object{{"Connect", JSON::Array{std::move(record)}}};
}

}  // namespace Zorvik::Platform::Warehouse
