#pragma once

#include <string>

#include "app/services/content/bundle.h"
#include "app/services/web/http.h"

namespace Zorvik::Platform::Content {

// Asks the content service for bundles.
class Client {
public:
    // Hears the outcome. A reply that is no bundle counts as a bad request.
    class FetchHandler : public ResponseHandler {
    public:
        virtual void Success(Bundle bundle) = 0;
        void BadRequest(const std::string& error) override = 0;
        void NotFound(const std::string& error) override = 0;
        void InternalServerError(const std::string& error) override = 0;

    private:
        void Success(int status, const std::string& body) final;
    };

    explicit Client(std::string baseUri) : _baseUri(std::move(baseUri)) {}

    const std::string& BaseUri() const { return _baseUri; }
    void Download(const std::string& name, const Semver& version, FetchHandler& handler) const;

private:
    std::string _baseUri;
};

// Takes the bundle that a DownloadEndpoint has fetched.
class DownloadHandler : public Engine::Component {
public:
    virtual void Handle(const Bundle& bundle) = 0;
};

}  // namespace Zorvik::Platform::Content
