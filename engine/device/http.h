#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/regular_file.h"
#include "engine/core/routine.h"
#include "engine/device/uri.h"
#include "engine/scene/system.h"

namespace Engine {

struct HttpRequest {
    // A POST of the fields as a web form.
    static HttpRequest Form(std::string url, const Uri::Fields& fields);

    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;

    // For the whole exchange, in real seconds; 0 is no limit. One that stalls ends in any case.
    float timeoutSeconds = 0;

    // Refuses plain HTTP, also as the target of a redirect.
    bool httpsOnly = false;

    // A longer body ends the exchange with an error.
    size_t maxBodyBytes = kMaxFileBytes;
};

struct HttpReply {
    bool IsSuccess() const { return status >= 200 && status <= 299; }

    int status = 0;
    std::map<std::string, std::string> headers;  // Their names are in lower case.
    std::string body;

    // Why there is no reply, or only a part of one; empty otherwise.
    std::string error;

    // The body was longer than the request allowed.
    bool tooLarge = false;
};

// A request under way. It is given up when its last handle is dropped.
class Transfer {
public:
    bool IsDone() const { return _state->done; }
    const std::string& Url() const { return _state->url; }

    // Empty until it is done.
    const HttpReply& Reply() const { return _state->reply; }

    // To co_await. It takes no frame if the transfer is done.
    Routine Finished() const { return WaitFor(_state); }

private:
    friend class Http;
    friend class HttpConnections;

    struct State {
        std::string url;
        bool done = false;
        HttpReply reply;
    };

    static Routine WaitFor(std::shared_ptr<const State> state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

class HttpConnections;

// Requests over HTTP and HTTPS, with certificates checked. They move on at the start of each frame.
class Http final : public System {
public:
    Http();
    ~Http() override;

    // Any status is a reply.
    Transfer Send(const HttpRequest& request);

    // Gets a web address, for which a status outside 200 to 299 is an error. It is given two minutes.
    Transfer Download(const std::string& url, bool httpsOnly = false, size_t maxBytes = kMaxFileBytes);

    // As Download, but a "file://" address is read too, and at once.
    Transfer Read(const std::string& url, size_t maxBytes = kMaxFileBytes);

    void Run(Phase phase) override;

private:
    Transfer Start(const HttpRequest& request, bool needsSuccess);

    // Made by the first request, so that a run without any pays nothing.
    std::unique_ptr<HttpConnections> _connections;
};

}  // namespace Engine
