/*
 * Opens addresses with xdg-open and keeps a record of them. Open checks and records an address,
 * then starts a child process unless the run is headless. Run looks after those children at the
 * end of each frame, and reports the ones that failed through OpenFailed.
 */
#include "engine/device/opener.h"

#include <algorithm>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/uri.h"
#include "engine/scene/world.h"

namespace Engine {

void Opener::Open(const std::string& address) {
    if (address.empty()) {
        return;
    }
    // This also keeps an address from passing for an option of the opener.
    if (Uri::Scheme(address).empty()) {
        Log::Warning("Not opening '{}': it has no scheme", address);
        return;
    }
    // Recorded before the headless test, so such a run still shows what was opened.
    _opened.push_back(address);
    if (!Use<Device>().IsHeadless()) {
        const auto path = Uri::FilePath(address);
        StartSystemOpener(path ? "file://" + Uri::Escape(*path, "/") : address);
    }
}

void Opener::OpenPage(const std::string& page, const std::string& fallback) {
    const auto path = Uri::FilePath(page);
    // A page that is no file cannot be checked, so it counts as there unless empty.
    const bool isThere = path ? Use<Files>().Exists(*path) : !page.empty();
    Open(isThere || fallback.empty() ? page : fallback);
}

bool Opener::LaunchApp(const std::string& package) {
    if (std::ranges::count(Use<Device>().Profile().installedApps, package) == 0) {
        return false;
    }
    // The launch is recorded and no process is started.
    _opened.push_back("app:" + package);
    return true;
}

void Opener::Run(Phase phase) {
    if (phase != Phase::EndOfFrame) {
        return;
    }
    std::erase_if(_processes, [this](int process) {
        int status = 0;
        // WNOHANG returns 0 for a child still running, which stays listed. An ended child is
        // collected here, so it does not linger as a zombie.
        const int ended = waitpid(process, &status, WNOHANG);
        if (ended > 0 && status != 0) {
            Log::Warning("The system could not open the address; is a browser installed?");
            OpenFailed.Raise();
        }
        return ended != 0;
    });
}

void Opener::StartSystemOpener(std::string address) {
    std::string program = "xdg-open";
    // The argument list needs writable, null-terminated strings, hence the local copies. No shell
    // reads the address.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t process = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("Could not start {}: {}", program, std::strerror(error));
        OpenFailed.Raise();
    } else {
        _processes.push_back(process);
    }
}

}  // namespace Engine
