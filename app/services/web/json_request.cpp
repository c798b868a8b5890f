#include "app/services/web/json_request.h"

#include "engine/device/json_value.h"

namespace Zorvik::Platform {

Engine::HttpRequest JsonRequest(std::string method, std::string url, const std::optional<JSON::Node>& body) {
    Engine::HttpRequest request{.method = std::move(method), .url = std::move(url)};
    if (body) {
        request.body = body->ToJson();
        request.headers["Content-Type"] = "application/json";
    }
    return request;
}

std::string ErrorText(const Engine::HttpReply& reply) {
    constexpr char kUnknown[] = "Unknown error";
    try {
        return reply.IsSuccess() ? kUnknown : Engine::JsonValue::Parse(reply.body)["Error"].Text();
    } catch (const Engine::JsonError&) {
        return kUnknown;
    }
}

}  // namespace Zorvik::Platform
