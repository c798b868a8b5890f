#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/system.h"

namespace Engine {

// Hands addresses to the system's opener: the browser, the store and the web view in one. A headless run only records.
class Opener final : public System {
public:
    // An empty address is ignored, and one without a scheme is refused.
    void Open(const std::string& address);

    // The page if it is there, else the fallback address.
    void OpenPage(const std::string& page, const std::string& fallback);

    // False if the device profile does not list the app. It is recorded as "app:" and the package.
    bool LaunchApp(const std::string& package);

    // All that was opened, oldest first.
    const std::vector<std::string>& Opened() const { return _opened; }

    void Run(Phase phase) override;

    // The system's opener could not be started, or gave up: there may be no browser. A release build logs nothing,
    // so whoever stands in for the system tells the user.
    Event<> OpenFailed;

private:
    void StartSystemOpener(std::string address);

    std::vector<std::string> _opened;
    std::vector<int> _processes;
};

}  // namespace Engine
