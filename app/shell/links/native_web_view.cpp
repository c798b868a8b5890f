/*
 * Picks the way to show a page by platform: Android gets page and address together, and the editor
 * opens just one of them. On other platforms the call does nothing.
 */
#include "app/shell/links/native_web_view.h"

#include "engine/device/device.h"
#include "engine/device/opener.h"
#include "engine/device/uri.h"
#include "engine/scene/world.h"

namespace WebView::NativeWebView {
namespace {

void LaunchOnAndroid(const std::string& path, const std::string& url) {
    if (url.empty()) {
        Engine::Log::Info("_launchWebView called with path: {}", path);
    } else {
        Engine::Log::Info("_launchWebViewWithUrl called with path: {}, and url: {}", path, url);
    }
    Engine::Use<Engine::Opener>().OpenPage(path, url);
}

void LaunchInEditor(const std::string& path, const std::string& url) {
    const bool isBarePath = !path.empty() && Engine::Uri::Scheme(path).empty();
    const std::string page = isBarePath ? "file://" + path : path;
    // A given url takes the place of the page.
    Engine::Use<Engine::Opener>().Open(url.empty() ? page : url);
}

}  // namespace

void LaunchWebView(const std::string& path, const std::string& url) {
    const Engine::Platform platform = Engine::Use<Engine::Device>().GetPlatform();
    if (platform == Engine::Platform::Android) {
        LaunchOnAndroid(path, url);
    } else if (platform == Engine::Platform::Editor) {
        LaunchInEditor(path, url);
    }
}

}  // namespace WebView::NativeWebView
