#pragma once

#include <optional>
#include <string>

#include "app/services/content/content_client.h"

namespace ZorvikVune::AssetManagement {

// The content client for the deployment of the core object's web client. Without one it has no address.
Zorvik::Platform::Content::Client CmsClient();

// Fetches the record of one bundle at a time from the content service, and keeps the outcome.
class BundleFetchHandler final : public Zorvik::Platform::Content::Client::FetchHandler {
public:
    enum class FetchStatus { NotStarted, Fetching, Error, Success };

    static void Describe(Engine::Schema<BundleFetchHandler>& schema);

    void StartDownload(const std::string& bundleName);
    Engine::Routine WaitUntilDone() const;

    FetchStatus Status() const { return _status; }
    const std::optional<Zorvik::Platform::Content::Bundle>& Bundle() const { return _bundle; }
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    void Success(Zorvik::Platform::Content::Bundle bundle) override;
    void Failure(const std::string& error) override { Fail("Failure " + error); }
    void BadRequest(const std::string& error) override { Fail("400 Bad Request " + error); }
    void NotFound(const std::string& error) override { Fail("404 Not Found " + error); }
    void InternalServerError(const std::string& error) override { Fail("500 Internal Server Error " + error); }
    void Unexpected(int, const std::string& error) override { Fail("Unexpected error: " + error); }
    void Fail(std::string message);

    std::string _productPrefix = "ZorvikVune";
    FetchStatus _status = FetchStatus::NotStarted;
    std::string _bundleName;
    std::optional<Zorvik::Platform::Content::Bundle> _bundle;
    std::string _errorMessage;
};

}  // namespace ZorvikVune::AssetManagement
