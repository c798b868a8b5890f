#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "tools/bench/floor/floor_frame.h"
#include "tools/driver/driver.h"

namespace Tools {

// The first frames that are drawn also compile shaders and rasterise art; `hitch` answers for those. A process that has
// drawn nothing yet also meets the drawing's own warm-ups, which the app meets on its first screens.
inline constexpr int kWarmUpFrames = 10;
inline constexpr int kDrawnWarmUpFrames = kWarmUpFrames + Engine::Graphics::kLastWarmUpFrame;

// Some work that gives one or more figures. Each runs in a process of its own.
struct Benchmark {
    std::vector<const char*> figures;
    void (*run)() = nullptr;
};

std::vector<Benchmark>& Benchmarks();

// Prints "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

// The sample that the given share of them, 0 to 1, does not exceed.
double Percentile(std::vector<double> samples, double share);

// Of so many measurements.
double Median(int count, const std::function<double()>& measure);

// Samples of something, each with a sample of a floor taken just after it, so that the two meet the same load. Each
// sample is set against its own floor's, never a percentile of the one series against a percentile of the other: a
// floor's tail is long under load, and the two tails do not come in the same moments.
class FloorPairs {
public:
    void Add(double sample, double floor);

    // Prints the samples' given share, 0 to 1, as <name>; the floor's median as <name>.floor; and the given share of
    // the ratios of each sample over its floor as <name>.ratio.
    void Report(std::string_view name, double share, std::string_view unit) const;

private:
    std::vector<double> _samples;
    std::vector<double> _floors;
    std::vector<double> _ratios;
};

// Runs a frame of the app and gives its milliseconds, less the bench's. Drawn, it is the phone's screen, to its last
// pixel.
double TimeFrame(Driver& driver, bool drawn);

// The floor's frame, a background and 500 blended sprites in plain GL, in a context of its own, so that it can be timed
// between the frames of anything else: then both meet the same load.
class FloorFrame {
public:
    FloorFrame();

    double Time() const;

private:
    std::unique_ptr<Engine::OffscreenContext> _context;
    std::optional<Floor::Frame> _frame;
};

// Reports logic.<name> over so many seconds of play, then frame.<name> over as many more, each the 99th percentile. A
// floor's frame is timed after each frame, drawn or not, and <figure>.ratio is the 99th percentile of each frame over
// the floor's frame after it. `act` plays a frame's worth before each, and must run no frames itself.
void ReportFrames(Driver& driver, std::string_view name, float seconds, const std::function<void()>& act = {});

}  // namespace Tools

// BENCHMARK(Joystick, "logic.joystick", "frame.joystick") { ... }
#define BENCHMARK(Name, ...)                                                      \
    static void Measure##Name();                                                  \
    [[maybe_unused]] static const bool k##Name##Listed =                          \
        (::Tools::Benchmarks().push_back({{__VA_ARGS__}, &Measure##Name}), true); \
    static void Measure##Name()
