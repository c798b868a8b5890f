#pragma once

#include <string>

#include "app/services/web/json.h"
#include "engine/device/http.h"
#include "engine/scene/component.h"

namespace Zorvik::Platform {

// Hears the outcome of a request made with HTTP::Get or HTTP::Post.
class ResponseHandler : public Engine::Component {
public:
    virtual void Success(int status, const std::string& body) = 0;

    // There was no reply.
    virtual void Failure(const std::string& error) = 0;
    virtual void Unexpected(int status, const std::string& error) = 0;

    virtual void BadRequest(const std::string& error) { Unexpected(400, error); }
    virtual void Unauthorized(const std::string& error) { Unexpected(401, error); }
    virtual void NotFound(const std::string& error) { Unexpected(404, error); }
    virtual void MethodNotAllowed(const std::string& error) { Unexpected(405, error); }
    virtual void InternalServerError(const std::string& error) { Unexpected(500, error); }
};

// Runs requests that are given by their address. A request outlives its handler, and ends after 20 s at the latest.
class HTTP final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HTTP>& schema);

    // A reply longer than the limit is a failure.
    static void Get(const std::string& url, Engine::Ref<ResponseHandler> handler,
                    size_t maxBodyBytes = Engine::kMaxFileBytes);
    static void Post(const std::string& url, const JSON::Node& body, Engine::Ref<ResponseHandler> handler);

private:
    static void Perform(Engine::HttpRequest request, Engine::Ref<ResponseHandler> handler);
    void FirstFrame() override;

    static inline Engine::Ref<HTTP> _instance;

    // Gets the runner; this object if none is given.
    Engine::Ref<Engine::Object> _parent;
};

}  // namespace Zorvik::Platform
