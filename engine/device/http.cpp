/*
 * Runs HTTP requests through libcurl's multi interface, a step per frame. Http::Start checks the
 * scheme and hands the request to HttpConnections, which keeps an Exchange for it and a weak
 * pointer to the state that the Transfer handles share. In the Input phase Http::Run calls
 * Advance, which drops abandoned requests, moves the others on and writes finished replies into
 * that state, where a waiting routine finds done set. Refused addresses and local files are
 * answered before the Transfer is returned and never reach libcurl.
 */
#include "engine/device/http.h"

#include <list>

#include <curl/curl.h>

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Counted from the start or from the last body bytes to arrive; headers do not restart it.
constexpr double kStallSeconds = 20;
// A server that trickles can hold off the stall timer for good; a download has this long in all.
constexpr float kDownloadSeconds = 120;
constexpr long kMaxRedirects = 10;

// A headless run steps its clock as fast as it can, and would time out any server if its frames did not wait for it.
constexpr int kHeadlessWaitMs = 5;

struct Release {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One request in libcurl's hands.
class Exchange {
public:
    Exchange(CURLM* multi, const HttpRequest& request)
        : _multi(multi), _maxBodyBytes(request.maxBodyBytes), _timeoutSeconds(request.timeoutSeconds) {
        const char* protocols = request.httpsOnly ? "https" : "http,https";
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocols);
        // A request that starts on https may not be redirected to plain http. One that starts on
        // http may go to either, unless httpsOnly is set.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Uri::Scheme(request.url) == "https" ? "https" : protocols);
        // For other methods the redirect itself is the reply: a POST answered with 302 gives
        // status 302.
        Set(CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);

        // Neither giving up a name look-up nor parsing every root certificate is to hold up a frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // With a folder of certificates to look in, libcurl can do without the bundle. Otherwise
        // the bundle stays, as https needs one of the two.
        if (curl_version_info(CURLVERSION_NOW)->capath) {
            Set(CURLOPT_CAINFO, nullptr);
        }

        SetMessage(request);
        curl_multi_add_handle(_multi, _handle.get());
    }

    // libcurl holds this object's address for Receive, so it must stay where it was built.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // The handle has to leave _multi before the members are destroyed, which frees it.
    ~Exchange() { curl_multi_remove_handle(_multi, _handle.get()); }

    CURL* Handle() const { return _handle.get(); }

    bool IsOverdue() const {
        const double now = Time::RealNow();
        return now - _lastHeardAt >= kStallSeconds || (_timeoutSeconds > 0 && now - _startedAt >= _timeoutSeconds);
    }

    // Moves the body out, so it serves once per exchange. After a failure the reply holds only the
    // error: status stays 0, and what had arrived of the body is dropped.
    HttpReply TakeReply(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = _tooLarge ? fmt::format("the reply is larger than {} KB", _maxBodyBytes / 1024)
                                       : curl_easy_strerror(result),
                    .tooLarge = _tooLarge};
        }
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpReply reply{.status = static_cast<int>(status), .body = std::move(_body)};
        curl_header* header = nullptr;
        // The -1 picks the last response of a redirect chain. Of headers with the same name, a
        // later one replaces the earlier.
        while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header))) {
            reply.headers[ToLower(header->name)] = header->value;
        }
        return reply;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void SetMessage(const HttpRequest& request) {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size goes first: COPYPOSTFIELDS copies that many bytes, and without it would
            // stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // An empty "Expect:" keeps libcurl from asking the server's leave before it sends a larger
        // body. It also gives the list its head, so the results of the appends below need not be
        // kept.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // Cut at the first line break, so a value of "a\r\nX: b" is sent as "a" and adds no
            // second header.
            curl_slist_append(_headers.get(), line.substr(0, line.find_first_of("\r\n")).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // A chunk that would cross the limit is refused whole: with a limit of 1000 and 900 held,
        // 100 more pass and 101 end the exchange. _tooLarge lets TakeReply tell this from other
        // write errors.
        if (self._body.size() + count > self._maxBodyBytes) {
            self._tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(bytes, count);
        self._lastHeardAt = Time::RealNow();
        return count;
    }

    CURLM* _multi;
    // Declared before _handle and so freed after it, since libcurl uses the list without copying
    // it.
    std::unique_ptr<curl_slist, Release> _headers;
    std::unique_ptr<CURL, Release> _handle{curl_easy_init()};
    std::string _body;
    size_t _maxBodyBytes;
    bool _tooLarge = false;
    double _timeoutSeconds;
    double _startedAt = Time::RealNow();
    double _lastHeardAt = _startedAt;
};

}  // namespace

// The requests that are under way.
class HttpConnections {
public:
    HttpConnections() {
        [[maybe_unused]] static const CURLcode kInitialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }

    void Add(const HttpRequest& request, const Transfer& transfer, bool needsSuccess) {
        _open.push_back({std::make_unique<Exchange>(_multi.get(), request), transfer._state, needsSuccess});
    }

    void Advance(int waitMs) {
        // Erasing an entry destroys its Exchange, which ends the request. This comes first because
        // FinishIf uses the locked state without a check.
        std::erase_if(_open, [](const Open& open) { return open.state.expired(); });
        if (_open.empty()) {
            return;
        }
        if (waitMs > 0) {
            // Returns early when a socket has something to do, so waitMs is the longest wait.
            curl_multi_poll(_multi.get(), nullptr, 0, waitMs, nullptr);
        }
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            // The message is no longer valid once its handle leaves _multi, as happens in
            // FinishIf, so the handle and the result are copied out first.
            const CURL* handle = message->easy_handle;
            FinishIf(message->data.result, [&](const Exchange& exchange) { return exchange.Handle() == handle; });
        }
        // Comes after the finished ones, so a reply that is complete in this frame counts even if
        // its time has just run out.
        FinishIf(CURLE_OPERATION_TIMEDOUT, [](const Exchange& exchange) { return exchange.IsOverdue(); });
    }

private:
    struct Open {
        std::unique_ptr<Exchange> exchange;
        std::weak_ptr<Transfer::State> state;
        bool needsSuccess = false;
    };

    template <class Condition>
    void FinishIf(CURLcode result, Condition condition) {
        _open.remove_if([&](const Open& open) {
            if (!condition(*open.exchange)) {
                return false;
            }
            const auto state = open.state.lock();
            state->done = true;
            HttpReply& reply = state->reply = open.exchange->TakeReply(result);
            // Only the error is added: a 404 reads "HTTP status 404" and keeps its status, headers
            // and body.
            if (open.needsSuccess && reply.error.empty() && !reply.IsSuccess()) {
                reply.error = fmt::format("HTTP status {}", reply.status);
            }
            return true;
        });
    }

    // Declared before _open, so that the exchanges can still leave it when both are destroyed.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, &curl_multi_cleanup};
    std::list<Open> _open;
};

HttpRequest HttpRequest::Form(std::string url, const Uri::Fields& fields) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Uri::Encode(fields)};
}

// Holds the state by its own pointer, so the request goes on while a routine waits, even if each
// Transfer is gone.
Routine Transfer::WaitFor(std::shared_ptr<const State> state) {
    while (!state->done) {
        co_await NextFrame();
    }
}

// Defined here because the unique_ptr needs the whole of HttpConnections to destroy it.
Http::Http() = default;
Http::~Http() = default;

Transfer Http::Send(const HttpRequest& request) {
    return Start(request, false);
}

Transfer Http::Download(const std::string& url, bool httpsOnly, size_t maxBytes) {
    return Start({.url = url, .timeoutSeconds = kDownloadSeconds, .httpsOnly = httpsOnly, .maxBodyBytes = maxBytes},
                 true);
}

Transfer Http::Read(const std::string& url, size_t maxBytes) {
    const auto path = Uri::FilePath(url);
    if (!path) {
        return Download(url, false, maxBytes);
    }
    Transfer transfer;
    *transfer._state = {.url = url, .done = true};
    HttpReply& reply = transfer._state->reply;
    std::error_code error;
    if (auto bytes = Use<Files>().Read(*path, maxBytes, error)) {
        reply.body = std::move(*bytes);
    } else {
        reply.tooLarge = error == FileError::TooLarge;
        reply.error =
            reply.tooLarge ? fmt::format("The file is larger than {} KB", maxBytes / 1024) : "The file cannot be read";
    }
    return transfer;
}

void Http::Run(Phase phase) {
    if (phase == Phase::Input && _connections) {
        _connections->Advance(Use<Device>().IsHeadless() ? kHeadlessWaitMs : 0);
    }
}

Transfer Http::Start(const HttpRequest& request, bool needsSuccess) {
    Transfer transfer;
    transfer._state->url = request.url;
    const std::string scheme = Uri::Scheme(request.url);
    // https passes, and http only without httpsOnly. Anything else, an empty address included,
    // comes back done with an error.
    if (scheme != "https" && (scheme != "http" || request.httpsOnly)) {
        transfer._state->done = true;
        transfer._state->reply.error =
            request.url.empty() ? "No address is set" : "The address's scheme is not allowed";
        return transfer;
    }
    if (!_connections) {
        _connections = std::make_unique<HttpConnections>();
    }
    _connections->Add(request, transfer, needsSuccess);
    return transfer;
}

}  // namespace Engine
