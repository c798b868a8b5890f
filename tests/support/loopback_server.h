#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A real HTTP server on a free port of this machine. A path that it has no answer for gets 404.
class LoopbackServer {
public:
    // Trickle sends a byte every 20 ms until the server stops.
    enum class Delivery { Whole, CutOff, Never, Trickle };

    struct Answer {
        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::string location;
    };

    struct Request {
        std::string method;
        std::string target;                          // The path and the query, as they were sent.
        std::map<std::string, std::string> headers;  // Their names are in lower case.
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;

    // Requests get the answers in turn, and the last one from then on.
    void Serve(const std::string& path, Answer answer) { ServeInTurn(path, {std::move(answer)}); }
    void ServeInTurn(const std::string& path, std::vector<Answer> answers);

    // What has arrived for paths that begin so, oldest first.
    std::vector<Request> Requests(const std::string& pathPrefix = {}) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
