#include "app/services/web/http.h"

#include "app/services/web/client.h"
#include "app/services/web/json_request.h"
#include "engine/scene/world.h"

namespace Zorvik::Platform {
namespace {

constexpr float kTimeoutSeconds = 20;

void Dispatch(const Engine::HttpReply& reply, ResponseHandler& handler) {
    if (!reply.error.empty()) {
        return handler.Failure(reply.error);
    }
    if (reply.IsSuccess()) {
        return handler.Success(reply.status, reply.body);
    }
    const std::string error = ErrorText(reply);
    switch (reply.status) {
        case 400:
            return handler.BadRequest(error);
        case 401:
            return handler.Unauthorized(error);
        case 404:
            return handler.NotFound(error);
        case 405:
            return handler.MethodNotAllowed(error);
        case 500:
            return handler.InternalServerError(error);
        default:
            return handler.Unexpected(reply.status, error);
    }
}

Engine::Routine AwaitReply(Engine::Transfer transfer, Engine::Ref<ResponseHandler> handler) {
    co_await transfer.Finished();
    if (handler) {
        Dispatch(transfer.Reply(), *handler);
    }
}

}  // namespace

REGISTER_COMPONENT(HTTP);

void HTTP::Describe(Engine::Schema<HTTP>& schema) {
    schema.Rank(kWebClientRank).Field("parent", &HTTP::_parent);
}

void HTTP::Get(const std::string& url, Engine::Ref<ResponseHandler> handler, size_t maxBodyBytes) {
    Engine::HttpRequest request = JsonRequest("GET", url, std::nullopt);
    request.maxBodyBytes = maxBodyBytes;
    Perform(std::move(request), std::move(handler));
}

void HTTP::Post(const std::string& url, const JSON::Node& body, Engine::Ref<ResponseHandler> handler) {
    Perform(JsonRequest("POST", url, body), std::move(handler));
}

void HTTP::Perform(Engine::HttpRequest request, Engine::Ref<ResponseHandler> handler) {
    if (!_instance) {
        handler->Failure("No HTTP component is running");
        return;
    }
    request.timeoutSeconds = kTimeoutSeconds;
    _instance->StartRoutine(AwaitReply(Engine::Use<Engine::Http>().Send(request), std::move(handler)));
}

void HTTP::FirstFrame() {
    if (!_instance) {
        _instance = _parent ? &_parent->Add<HTTP>() : this;
    }
}

}  // namespace Zorvik::Platform
