#pragma once

#include <optional>
#include <string>

#include "app/services/web/client.h"
#include "app/services/web/json.h"
#include "app/services/web/query.h"
#include "engine/device/http.h"

namespace Zorvik::Platform {

// A component that describes one request, and hears its outcome in one of its handlers.
class AbstractEndpoint : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractEndpoint>& schema);

    void Call();

    // Whether a call would reach a service: a build that sets none sends nothing.
    bool HasServiceAddress() const { return !ServiceRoot().empty(); }

protected:
    virtual std::string ServiceRoot() const = 0;
    virtual std::string Method() const = 0;
    virtual std::string Path() const = 0;
    virtual Query Params() const { return {}; }
    virtual std::optional<JSON::Node> Body() { return std::nullopt; }
    virtual void Sign(Engine::HttpRequest& /*request*/) const {}

    // There was no reply.
    virtual void Failure(const std::string& message) = 0;

    // Gets every status that has no handler of its own, and logs it as unhandled.
    virtual void Success(int status, const std::string& text);

    virtual void Ok(const std::string& body) { Success(200, body); }
    virtual void Created(const std::string& body) { Success(201, body); }
    virtual void Accepted(const std::string& body) { Success(202, body); }
    virtual void BadRequest(const std::string& error) { Success(400, error); }
    virtual void Unauthorized(const std::string& error) { Success(401, error); }
    virtual void NotFound(const std::string& error) { Success(404, error); }
    virtual void MethodNotAllowed(const std::string& error) { Success(405, error); }
    virtual void UnprocessableEntity(const std::string& error) { Success(422, error); }
    virtual void InternalServerError(const std::string& error) { Success(500, error); }

private:
    Engine::Routine Perform(Engine::HttpRequest request);
    void Dispatch(const std::string& requestName, const Engine::HttpReply& reply);
};

// An endpoint of the service S, which is on its object or above it.
template <class S>
class EndpointBehaviour : public AbstractEndpoint {
protected:
    // Empty until the first frame.
    const Engine::Ref<S>& Service() const { return _service; }

private:
    void FirstFrame() override { _service = Owner().template GetInParents<S>(); }
    std::string ServiceRoot() const final { return _service ? _service->BaseUri() : ""; }

    Engine::Ref<S> _service;
};

}  // namespace Zorvik::Platform
