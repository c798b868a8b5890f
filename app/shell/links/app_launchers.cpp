#include "app/services/service_settings.h"
#include "app/shell/first_run/age_of_consent.h"
#include "app/shell/links/native_web_view.h"
#include "app/shell/utilities/device_model.h"
#include "engine/device/opener.h"

namespace ZorvikVune::Utilities {

// Starts another app, or leads to where it can be had.
class OpenExternalAppBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenExternalAppBehaviour>& schema) {
        schema.Field("bundleId", &OpenExternalAppBehaviour::_bundleId)
            .Field("playStoreUrl", &OpenExternalAppBehaviour::_playStoreUrl)
            .Field("amazonStoreUrl", &OpenExternalAppBehaviour::_amazonStoreUrl)
            .Operation("DetectAndLaunchApp", &OpenExternalAppBehaviour::DetectAndLaunchApp);
    }

    void DetectAndLaunchApp() {
        auto& opener = Engine::Use<Engine::Opener>();
        if (opener.LaunchApp(_bundleId)) {
            return;
        }
        Engine::Log::Info("Exception caught: {} is not installed - Opening the Play Store or Amazon app store instead.",
                          _bundleId);
        if (AppStart::CheckForAgeOfConsentBehaviour::IsStoreReachable()) {
            opener.Open(DeviceModelUtilities::IsKindleDevice() ? _amazonStoreUrl : _playStoreUrl);
        } else {
            opener.Open(ServiceSettings::Get(ServiceSettings::kEducationAppPage));
        }
    }

private:
    std::string _bundleId;
    std::string _playStoreUrl;
    std::string _amazonStoreUrl;
};

// Shows the store's page of the programming app.
class LaunchSkolvAppIfInstalled final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LaunchSkolvAppIfInstalled>& schema) {
        schema.Operation("DetectAndLaunchApp", &LaunchSkolvAppIfInstalled::DetectAndLaunchApp)
            .Operation("OpenEducationApp", &LaunchSkolvAppIfInstalled::OpenEducationApp);
    }

    void DetectAndLaunchApp(const std::string& packageName) {
        Engine::Log::Info("Code button pressed");
        if (!packageName.empty()) {
            WebView::NativeWebView::LaunchWebView(ServiceSettings::Get(ServiceSettings::kProgrammingAppPage));
        }
    }

    // Tries the app's own address. If this app has not been left a second later, the other one is not installed.
    Engine::Routine OpenEducationApp(std::string appAddress) {
        _didLeaveApp = false;
        Engine::Use<Engine::Opener>().Open(appAddress);
        co_await Engine::Seconds(1);
        if (!_didLeaveApp) {
            Engine::Use<Engine::Opener>().Open(ServiceSettings::Get(ServiceSettings::kEducationAppPage));
        }
    }

private:
    void WhenBackgroundChanged(bool inBackground) override { _didLeaveApp |= inBackground; }

    bool _didLeaveApp = false;
};

// Lets data tell the user, on the phone, that the system opened no page: without it a tap on a link seems to do
// nothing.
class InvokeEventOnPageNotOpened final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvokeEventOnPageNotOpened>& schema) {
        schema.Field("pageNotOpened", &InvokeEventOnPageNotOpened::_pageNotOpened);
    }

private:
    void WhenCreated() override {
        Engine::Use<Engine::Opener>().OpenFailed.Subscribe(this, [this] { _pageNotOpened.Invoke(); });
    }

    Engine::WiredEvent<> _pageNotOpened;
};

REGISTER_COMPONENT(OpenExternalAppBehaviour);
REGISTER_COMPONENT(LaunchSkolvAppIfInstalled);
REGISTER_COMPONENT(InvokeEventOnPageNotOpened);

}  // namespace ZorvikVune::Utilities
