#include "tools/bench/probes.h"

#include <array>
#include <fstream>
#include <sstream>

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

struct Output {
    // Until its first byte.
    double milliseconds = 0;
    std::string text;
};

// Starts the program with the arguments and reads all that it writes.
Output Run(const std::filesystem::path& program, std::vector<const char*> arguments) {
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
    Output output;
    std::array<char, 256> bytes{};
    for (ssize_t count = 0; (count = read(ends[0], bytes.data(), bytes.size())) > 0;) {
        if (output.text.empty()) {
            output.milliseconds = stopwatch.Milliseconds();
        }
        output.text.append(bytes.data(), static_cast<size_t>(count));
    }
    waitpid(child, nullptr, 0);
    close(ends[0]);
    if (output.text.empty()) {
        throw Failure(fmt::format("{} never got ready", program.string()));
    }
    return output;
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
    return Run("/proc/self/exe", {kProbeOption.data(), profile.c_str()}).milliseconds;
}

double TimeFloorStart() {
    return Run(Desktop::ProgramFolder() / kFloorProgram, {}).milliseconds;
}

double FloorPeakMegabytes(int frames) {
    const std::string count = std::to_string(frames);
    const std::string text = Run(Desktop::ProgramFolder() / kFloorProgram, {count.c_str()}).text;
    // After the line that says it is ready.
    std::istringstream lines(text);
    std::string ready;
    double megabytes = 0;
    if (!(lines >> ready >> megabytes)) {
        throw Failure(fmt::format("{} gave no memory", kFloorProgram));
    }
    return megabytes;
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
