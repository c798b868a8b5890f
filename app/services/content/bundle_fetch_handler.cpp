/*
 * Connects the app to the content service and tracks one download at a time. StartDownload moves
 * the status to Fetching and passes this object as the handler; the reply callbacks then end in
 * Success or Fail, which set the final status. WaitUntilDone watches that status once a frame, so
 * a caller starts the download first, waits, and then reads the status and the bundle or message.
 */
#include "app/services/content/bundle_fetch_handler.h"

#include "app/services/app_version.h"
#include "app/services/web/client.h"
#include "app/uikit/singleton.h"

namespace ZorvikVune::AssetManagement {

namespace Web = Zorvik::Platform;

// Hands the web client to the app.
class PlatformClientProviderSingletonBehaviour final
    : public SingletonBehaviour<PlatformClientProviderSingletonBehaviour> {
public:
    static void Describe(Engine::Schema<PlatformClientProviderSingletonBehaviour>& schema) {
        schema.Field("client", &PlatformClientProviderSingletonBehaviour::_client);
    }

    Web::Client& Client() const { return *_client; }

private:
    Engine::Ref<Web::Client> _client;
};

REGISTER_COMPONENT(PlatformClientProviderSingletonBehaviour);
REGISTER_COMPONENT(BundleFetchHandler);

Web::Content::Client CmsClient() {
    const auto* provider = PlatformClientProviderSingletonBehaviour::Instance();
    return Web::Content::Client(provider ? provider->Client().Topology->Content() : "");
}

void BundleFetchHandler::Describe(Engine::Schema<BundleFetchHandler>& schema) {
    schema.Field("productPrefix", &BundleFetchHandler::_productPrefix);
}

void BundleFetchHandler::StartDownload(const std::string& bundleName) {
    // A second request is refused while one is running, so a reply cannot be taken for another
    // bundle's.
    if (_status == FetchStatus::Fetching) {
        Engine::Log::Error("Already started download on bundle {}", _bundleName);
        return;
    }
    _bundleName = bundleName;
    // Dropped before any check, so a failed request never leaves the previous bundle on show.
    _bundle.reset();
    if (bundleName.empty()) {
        Fail("Bundle name empty");
        return;
    }
    // Set before the request goes out; an outcome delivered during Download would otherwise be
    // overwritten with Fetching.
    _status = FetchStatus::Fetching;
    _errorMessage.clear();
    // With the default prefix, "Core" is requested as "ZorvikVune/Core".
    CmsClient().Download(_productPrefix + '/' + bundleName, AppVersion::CurrentVersion(), *this);
}

Engine::Routine BundleFetchHandler::WaitUntilDone() const {
    // The coroutine holds its own Ref across the suspensions. If nothing is being fetched it ends
    // at once.
    for (const Engine::Ref self = this; self->_status == FetchStatus::Fetching;) {
        co_await Engine::NextFrame();
    }
}

void BundleFetchHandler::Success(Web::Content::Bundle bundle) {
    _status = FetchStatus::Success;
    _bundle = std::move(bundle);
}

void BundleFetchHandler::Fail(std::string message) {
    _status = FetchStatus::Error;
    _errorMessage = std::move(message);
}

}  // namespace ZorvikVune::AssetManagement
