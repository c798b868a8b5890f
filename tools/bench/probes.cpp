#include "tools/bench/probes.h"

#include <array>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "desktop/frame_clock.h"
#include "desktop/launch.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_query.h"
#include "tools/bench/benchmark.h"

namespace Tools {
namespace {

// Built beside the bench.
constexpr const char* kFloorProgram = "zorvik-floor";

// Starts the program with the arguments and gives the milliseconds until it writes its first byte.
double TimeStart(const std::filesystem::path& program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), program.c_str());
    arguments.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw Failure("no pipe is to be had");
    }
    const Stopwatch stopwatch;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    char first = 0;
    const bool ready = read(ends[0], &first, 1) == 1;
    const double milliseconds = stopwatch.Milliseconds();
    waitpid(child, nullptr, 0);
    close(ends[0]);
    if (!ready) {
        throw Failure(fmt::format("{} never got ready", program.string()));
    }
    return milliseconds;
}

double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == key && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw Failure("the process's memory cannot be read");
}

}  // namespace

double TimeAppStart(const std::filesystem::path& profile) {
    return TimeStart("/proc/self/exe", {kProbeOption.data(), profile.c_str()});
}

double TimeFloorStart() {
    return TimeStart(Desktop::ProgramFolder() / kFloorProgram, {});
}

// Frames are paced as in the window, so that time spent animating counts, and so are the frames that the window runs
// at once, undrawn, when it has fallen behind. The screen is looked at when it has been drawn. The speaker is opened as
// the window opens it.
void RunAppProbe(const std::filesystem::path& profile) {
    Driver driver({.profileFolder = profile});
    Engine::Use<Engine::Audio>().OpenSpeakerSoon(Desktop::ProgramFolder() / "sounds");
    // As the window opens its drawing context before it starts to pace its frames.
    driver.GraphicsFor(Engine::kScreenSize);
    Desktop::FrameClock clock;
    for (int frame = 0; frame < Driver::kPatienceSeconds * Engine::Time::kFramesPerSecond; ++frame) {
        for (int due = clock.FramesDue(); due > 1; --due, ++frame) {
            TimeFrame(driver, false);
        }
        TimeFrame(driver, true);
        if (!Engine::TappableThings().empty()) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            return;
        }
        clock.SleepUntilNext();
    }
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

}  // namespace Tools
