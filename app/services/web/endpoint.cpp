#include "app/services/web/endpoint.h"

#include <algorithm>

#include "app/services/web/json_request.h"
#include "app/services/web/logger.h"
#include "engine/scene/world.h"

namespace Zorvik::Platform {

void AbstractEndpoint::Describe(Engine::Schema<AbstractEndpoint>& schema) {
    schema.Rank(kWebClientRank).Operation("Call", &AbstractEndpoint::Call);
}

void AbstractEndpoint::Call() {
    const std::string root = ServiceRoot();
    if (root.empty()) {
        Failure("No address is set");
        return;
    }
    Log().Debug(fmt::format("Performing HTTP request: {} {}", root, Path()));
    Engine::HttpRequest request = JsonRequest(Method(), RequestUrl(root, Path(), Params()), Body());
    Sign(request);
    Log().Trace("Launching coroutine to perform request");
    StartRoutine(Perform(std::move(request)));
}

void AbstractEndpoint::Success(int status, const std::string& text) {
    Log().Error(fmt::format("Request returned unhandled status {}: {}", status, text));
}

Engine::Routine AbstractEndpoint::Perform(Engine::HttpRequest request) {
    const std::string name = request.method + ' ' + request.url;
    Log().Trace("Making request " + name);
    const Engine::Transfer transfer = Engine::Use<Engine::Http>().Send(request);
    co_await transfer.Finished();

    const Engine::HttpReply& reply = transfer.Reply();
    if (reply.error.empty()) {
        Dispatch(name, reply);
    } else {
        Log().Error(fmt::format("Could not perform HTTP request {}: {}", name, reply.error));
        Failure(reply.error);
    }
}

void AbstractEndpoint::Dispatch(const std::string& requestName, const Engine::HttpReply& reply) {
    struct Outcome {
        int status;
        std::string_view description;
        void (AbstractEndpoint::*handler)(const std::string&);
    };
    static constexpr Outcome kOutcomes[] = {
        {200, "success", &AbstractEndpoint::Ok},
        {201, "success", &AbstractEndpoint::Created},
        {202, "success", &AbstractEndpoint::Accepted},
        {400, "400 Bad Request", &AbstractEndpoint::BadRequest},
        {401, "401 Unauthorized", &AbstractEndpoint::Unauthorized},
        {404, "404 Not Found", &AbstractEndpoint::NotFound},
        {405, "405 Method Not Allowed", &AbstractEndpoint::MethodNotAllowed},
        {422, "422 Unprocessable Entity", &AbstractEndpoint::UnprocessableEntity},
        {500, "500 Internal Server Error", &AbstractEndpoint::InternalServerError},
    };

    Log().Debug(fmt::format("Request {} returned status code {}", requestName, reply.status));
    const Outcome* outcome = std::ranges::find(kOutcomes, reply.status, &Outcome::status);
    if (outcome == std::end(kOutcomes)) {
        Log().Fatal(fmt::format("Request {} returned unexpected status code: {}", requestName, reply.status));
        Success(reply.status, ErrorText(reply));
        return;
    }
    Log().Trace(fmt::format("Request {} returned {}", requestName, outcome->description));
    (this->*outcome->handler)(reply.IsSuccess() ? reply.body : ErrorText(reply));
}

}  // namespace Zorvik::Platform
