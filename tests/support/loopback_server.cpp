/*
 * Runs an HTTP server on its own thread and answers from a script that tests may change meanwhile.
 * Handle records a request, takes the next answer for its path and passes it to Write, which sets
 * up the chosen delivery. One mutex guards the answers, the requests and the stopping flag, and
 * the condition variable wakes held-back deliveries when the destructor runs.
 */
#include "tests/support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/text.h"

namespace Testing {

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        Request& received = requests.emplace_back(Request{request.method, request.target, {}, request.body});
        for (const auto& [name, value] : request.headers) {
            received.headers[Engine::ToLower(name)] = value;
        }

        // The lookup leaves out the query, and an unknown path gets an empty list, hence 404. The
        // last answer is never erased: A, B gives A, B, B.
        std::vector<Answer>& due = answers[request.path];
        const Answer answer = due.empty() ? Answer{.status = 404} : due.front();
        if (due.size() > 1) {
            due.erase(due.begin());
        }
        // Waiting releases the mutex, so other requests go on while a Never answer is held until
        // shutdown. The answer is a copy because the list may change meanwhile.
        stopped.wait(lock, [&] { return stopping || answer.delivery != Delivery::Never; });
        Write(answer, response);
    }

    void Write(const Answer& answer, httplib::Response& response) {
        response.status = answer.status;
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
        }
        if (answer.delivery == Delivery::Trickle) {
            response.set_chunked_content_provider("text/plain", [this](size_t, auto& sink) {
                std::unique_lock lock(mutex);
                // The wait is both the pause between bytes and the way to end at once on shutdown.
                if (stopped.wait_for(lock, std::chrono::milliseconds(20), [&] { return stopping; })) {
                    return false;
                }
                lock.unlock();
                return sink.write("x", 1);
            });
            return;
        }
        if (answer.delivery != Delivery::CutOff) {
            response.set_content(answer.body, "text/plain");
            return;
        }
        // Announces the full length but sends half, so a body of 10 bytes breaks off after 5. The
        // body is copied because the provider runs after Handle has returned.
        response.set_content_provider(answer.body.size(), "text/plain",
                                      [body = answer.body](size_t, size_t, auto& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, std::vector<Answer>> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto handle = [this](const auto& request, auto& response) { _state->Handle(request, response); };
    _state->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    _state->server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });

    // A server that is not running yet would miss being stopped.
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->mutex);
        // Set under the mutex, so that a handler about to wait cannot miss the wake-up.
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server.stop();
    // Held-back handlers have to be woken first, since the listening thread ends only after its
    // workers do.
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::ServeInTurn(const std::string& path, std::vector<Answer> answers) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answers);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& pathPrefix) const {
    const std::lock_guard lock(_state->mutex);
    std::vector<Request> found = _state->requests;
    std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(pathPrefix); });
    return found;
}

}  // namespace Testing
