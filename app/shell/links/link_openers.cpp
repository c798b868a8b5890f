/*
 * Turns taps into opened pages and addresses. Openers with an age gate ask MayOpen first and do
 * nothing when it refuses. Deployed pages go to NativeWebView with a fallback address, while the
 * other openers hand one address to the system's opener. The two openers for robot models share
 * one search through a list and differ only in which model they accept.
 */
#include "app/shell/links/link_openers.h"

#include <algorithm>

#include "app/services/content/asset_paths.h"
#include "app/shell/first_run/first_run.h"
#include "app/shell/links/native_web_view.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/opener.h"
#include "engine/device/uri.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace WebView {
namespace {

using ZorvikRam::Connection::AppToyBoxSingleton;

// An empty address stays empty, so that callers can still tell that none was given; a prefix alone
// would look like an address.
std::string WithScheme(const std::string& url, const char* prefix) {
    return url.empty() || Engine::Uri::IsWeb(url) ? url : prefix + url;
}

// A later bundle may lack a page that came with the app, which then shows the app's own copy.
std::string PageFile(std::string_view relativePath) {
    using namespace ZorvikVune::AssetManagement;
    // The deployed file wins whenever it exists. When neither file exists the deployed path is
    // still returned, so the result is never proof that there is a page.
    const std::string deployed = AssetPaths::GetDeployPath(relativePath);
    const std::string packaged = AssetPaths::GetPrebundlePath(relativePath);
    const auto& files = Engine::Use<Engine::Files>();
    return files.Exists(deployed) || !files.Exists(packaged) ? deployed : packaged;
}

}  // namespace

REGISTER_COMPONENT(OpenNativeWebView);
REGISTER_COMPONENT(OpenWebView);
REGISTER_COMPONENT(OpenBrowserAtUrl);
REGISTER_COMPONENT(OpenBotSpecificWebViewBehaviour);
REGISTER_COMPONENT(OpenWebViewForSelectedBotTypeBehaviour);

void AgeGatedOpener::Describe(Engine::Schema<AgeGatedOpener>& schema) {
    schema.Field("isAgeGated", &AgeGatedOpener::_isAgeGated);
}

// The user's age is looked up only when the gate is on.
bool AgeGatedOpener::MayOpen() const {
    return !_isAgeGated || ZorvikVune::AppStart::FtueAgeSelect::IsUserOfAge();
}

void SystemLanguageStringPair::Describe(Engine::Schema<SystemLanguageStringPair>& schema) {
    schema.Field("systemLanguage", &SystemLanguageStringPair::SystemLanguage)
        .Field("stringValue", &SystemLanguageStringPair::StringValue);
}

void OpenNativeWebView::Describe(Engine::Schema<OpenNativeWebView>& schema) {
    schema.Field("realativeHtmlDeployPath", &OpenNativeWebView::_realativeHtmlDeployPath)
        .Field("languageSpecificRelativeHtmlPathOverrides",
               &OpenNativeWebView::_languageSpecificRelativeHtmlPathOverrides)
        .Field("url", &OpenNativeWebView::_url)
        .Operation("OpenWebView", &OpenNativeWebView::OpenWebView)
        .Operation("OpenUrl", &OpenNativeWebView::OpenUrl)
        .Operation("OpenAddress", &OpenNativeWebView::OpenAddress)
        .Base<AgeGatedOpener>();
}

void OpenNativeWebView::OpenWebView() {
    const auto& overrides = _languageSpecificRelativeHtmlPathOverrides;
    const std::string language = Engine::Use<Engine::Device>().SystemLanguage();
    // The language must match an entry exactly, and the first match wins. Without one, the general
    // page is used. The fallback address is the same in either case.
    const auto translated = std::ranges::find(overrides, language, &SystemLanguageStringPair::SystemLanguage);
    Open(translated == overrides.end() ? _realativeHtmlDeployPath : translated->StringValue, _url);
}

void OpenNativeWebView::Open(std::string_view relativePath, const std::string& url) {
    if (!MayOpen()) {
        return;
    }
    std::string page;
    if (!relativePath.empty()) {
        // Drops leading slashes, so "//help/a.html" becomes "help/a.html". For a path of slashes
        // alone the search returns npos, and min cuts that down to the length, since removing more
        // than the view holds is undefined.
        relativePath.remove_prefix(std::min(relativePath.find_first_not_of('/'), relativePath.size()));
        page = "file://" + PageFile(relativePath);
    }
    const std::string fallback = WithScheme(url, "http://");
    Engine::Log::Info("Opening html from {}{}{}", page, url.empty() ? "" : "\nUsing fallback url ", fallback);
    NativeWebView::LaunchWebView(page, fallback);
}

void OpenWebView::Describe(Engine::Schema<OpenWebView>& schema) {
    schema.Field("url", &OpenWebView::_url)
        .Operation("OpenUrl", &OpenWebView::OpenUrl)
        .Operation("OpenAddress", &OpenWebView::OpenAddress)
        .Base<AgeGatedOpener>();
}

// Shares its form with OpenBrowserAtUrl, but differs in the default scheme and in asking the age
// gate.
void OpenWebView::OpenAddress(const std::string& url) {
    if (MayOpen()) {
        Engine::Use<Engine::Opener>().Open(WithScheme(url, "https://"));
    }
}

void OpenBrowserAtUrl::Describe(Engine::Schema<OpenBrowserAtUrl>& schema) {
    schema.Field("url", &OpenBrowserAtUrl::_url)
        .Operation("OpenUrl", &OpenBrowserAtUrl::OpenUrl)
        .Operation("OpenAddress", &OpenBrowserAtUrl::OpenAddress);
}

void OpenBrowserAtUrl::OpenAddress(const std::string& url) {
    Engine::Use<Engine::Opener>().Open(WithScheme(url, "http://"));
}

void BotTypeUrlPair::Describe(Engine::Schema<BotTypeUrlPair>& schema) {
    schema.Field("botType", &BotTypeUrlPair::BotType).Field("url", &BotTypeUrlPair::Url);
}

void BotUrlOpener::Describe(Engine::Schema<BotUrlOpener>& schema) {
    schema.Field("botUrls", &BotUrlOpener::_botUrls)
        .Operation("OpenUrl", &BotUrlOpener::OpenUrl)
        .Base<AgeGatedOpener>();
}

// Only the first accepted pair counts, so a second address for the same model is never reached.
// The address is passed on as data wrote it, with no scheme added. Without a match nothing opens.
void BotUrlOpener::OpenUrl() {
    const auto pair =
        std::ranges::find_if(_botUrls, [this](const BotTypeUrlPair& each) { return Takes(each.BotType); });
    if (pair != _botUrls.end() && MayOpen()) {
        Engine::Use<Engine::Opener>().Open(pair->Url);
    }
}

void OpenBotSpecificWebViewBehaviour::WhenCreated() {
    // The event covers robots that become ready from now on, and the check below covers one that
    // is already there. The type is kept after that, so a button still has a page once the robot
    // has gone. Until a robot is known, the field's initial value decides.
    AppToyBoxSingleton::Instance()->ToyReady.Subscribe(
        this, [this](const Zorvik::Toys::Events::ToyReadyEventArgs& args) { _lastKnownToyType = args.Toy->ToyType(); });
    if (const auto toy = AppToyBoxSingleton::FirstToy()) {
        _lastKnownToyType = toy->ToyType();
    }
}

// Asked at each tap, so a changed choice takes effect at once. If several models are allowed, the
// order of the list decides.
bool OpenWebViewForSelectedBotTypeBehaviour::Takes(Zorvik::Toys::ToyTypes toyType) const {
    return AppToyBoxSingleton::Instance()->IsToyTypeAllowed(toyType);
}

}  // namespace WebView
