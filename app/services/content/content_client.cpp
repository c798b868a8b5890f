/*
 * Asks the content service for a bundle record and parses the reply, by two routes. Code calls
 * Client::Download with a FetchHandler, whose Success overload for raw replies parses the body and
 * passes on a Bundle. Scenes use DownloadEndpoint, which hands the parsed bundle to a
 * DownloadHandler. Both share the route, the query and the parser, so a change to any of these
 * affects both.
 */
#include "app/services/content/content_client.h"

#include "app/services/content/manifest_check.h"
#include "app/services/web/endpoint.h"
#include "app/services/web/logger.h"

namespace Zorvik::Platform::Content {
namespace {

constexpr char kBundlesRoute[] = "/v1/bundles";

Query BundleQuery(const std::string& name, const Semver& version) {
    return Query().Set("name", name).Set("version", version.ToString());
}

Bundle ParseReply(const std::string& body) {
    Log().Trace("Parsing bundle from response body");
    return Bundle::FromJson(body);
}

std::string UnreadableReply(const std::exception& error) {
    return fmt::format("An exception was thrown when trying to parse the Bundle from the Json response. Exception: {}",
                       error.what());
}

}  // namespace

void Client::Download(const std::string& name, const Semver& version, FetchHandler& handler) const {
    Log().Debug(fmt::format("Fetching bundle {} (v{}) from backend server", name, version.ToString()));
    // The last argument bounds the size of the reply.
    HTTP::Get(RequestUrl(_baseUri, kBundlesRoute, BundleQuery(name, version)), handler,
              ZorvikVune::AssetManagement::kMaxBundleRecordBytes);
}

void Client::FetchHandler::Success(int, const std::string& body) {
    Bundle bundle;
    try {
        bundle = ParseReply(body);
    } catch (const std::exception& error) {
        // A reply that arrived but cannot be parsed takes the handler's BadRequest path, so a
        // BundleFetchHandler reports it with "400 Bad Request" in front, although the server sent
        // no such status.
        BadRequest(UnreadableReply(error));
        return;
    }
    // Selects the overload that takes a Bundle. It stands outside the try, so an exception from
    // the handler is not mistaken for an unreadable reply.
    Success(std::move(bundle));
}

// The same request for a scene to make.
class DownloadEndpoint final : public EndpointBehaviour<ContentService> {
public:
    static void Describe(Engine::Schema<DownloadEndpoint>& schema) {
        schema.Base<AbstractEndpoint>()
            .Field("name", &DownloadEndpoint::_name)
            .Field("version", &DownloadEndpoint::_version)
            .Field("handler", &DownloadEndpoint::_handler);
    }

private:
    std::string Method() const override { return "GET"; }
    std::string Path() const override { return kBundlesRoute; }
    // The text passes through Semver, so both routes send the version in the same form.
    Query Params() const override { return BundleQuery(_name, Semver(_version)); }

    // What the server says is only ever reported: a reply that is no bundle reaches the handler not at all.
    void Ok(const std::string& body) override {
        Bundle bundle;
        try {
            bundle = ParseReply(body);
        } catch (const std::exception& error) {
            Log().Error(UnreadableReply(error));
            return;
        }
        // Outside the try for the same reason as in FetchHandler::Success.
        _handler->Handle(bundle);
    }
    void BadRequest(const std::string&) override {}
    void NotFound(const std::string&) override {}
    void InternalServerError(const std::string&) override {}

    void Failure(const std::string& message) override {
        Log().Error("Could not connect to content management service: " + message);
    }

    std::string _name;
    // Sent as the version when data sets none.
    std::string _version = "0.0.0";
    Engine::Ref<DownloadHandler> _handler;
};

REGISTER_COMPONENT(DownloadEndpoint);

}  // namespace Zorvik::Platform::Content
