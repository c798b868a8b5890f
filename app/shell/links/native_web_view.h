#pragma once

#include <string>

// Shows a page inside the app, where the platform can.
namespace WebView::NativeWebView {

// The address, if one is given, is for when the page is not there.
void LaunchWebView(const std::string& path, const std::string& url = {});

}  // namespace WebView::NativeWebView
