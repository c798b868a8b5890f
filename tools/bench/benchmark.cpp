/*
 * Times frames of the app against a fixed floor frame and prints the figures. ReportFrames plays
 * and times each frame through TimeFrame, times the floor straight after it, and collects both in
 * FloorPairs, first without drawing and then with it. FloorPairs reduces its series through
 * Percentile and prints them through the free Report function.
 */
#include "tools/bench/benchmark.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/render/screen.h"

namespace Tools {
namespace {

// Of the frames of a scene, and of their ratios over the floor's frames timed between them.
constexpr double kFramePercentile = 0.99;

}  // namespace

std::vector<Benchmark>& Benchmarks() {
    // Made on the first call, because the BENCHMARK macro adds to the list from static
    // initialisers, whose order across source files is not fixed.
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

void Report(std::string_view name, double value, std::string_view unit) {
    // Three decimals at most, then six significant digits: 1234.5678 is rounded to 1234.568 and
    // printed as 1234.57.
    fmt::print("{} {:g} {}\n", name, std::round(value * 1000) / 1000, unit);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is cut down to a whole one: of 600 samples, 0.99 gives 593.01 and so index 593,
    // with six samples above it. Needs at least one sample.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double Median(int count, const std::function<double()>& measure) {
    std::vector<double> samples(static_cast<size_t>(count));
    std::ranges::generate(samples, measure);
    return Percentile(std::move(samples), 0.5);
}

void FloorPairs::Add(double sample, double floor) {
    _samples.push_back(sample);
    _floors.push_back(floor);
    _ratios.push_back(sample / floor);
}

void FloorPairs::Report(std::string_view name, double share, std::string_view unit) const {
    Tools::Report(name, Percentile(_samples, share), unit);
    Tools::Report(fmt::format("{}.floor", name), Percentile(_floors, 0.5), unit);
    Tools::Report(fmt::format("{}.ratio", name), Percentile(_ratios, share), "x");
}

double TimeFrame(Driver& driver, bool drawn) {
    std::function<void()> draw;
    if (drawn) {
        // The graphics are fetched here, before the stopwatch starts, so that getting them is not
        // part of the frame's time.
        draw = [&graphics = driver.GraphicsFor(Engine::kScreenSize)] {
            graphics.BeginFrame(Engine::kScreenSize, Engine::kBlack);
            graphics.DrawWorld(Engine::kScreenBox);
            graphics.EndFrame();
            graphics.Finish();
        };
    }
    driver.GetDesk().AdvanceBench();
    const Stopwatch stopwatch;
    driver.GetDesk().GetWorld().RunFrame(draw);
    const double milliseconds = stopwatch.Milliseconds();
    driver.FailOnExceptions();
    return milliseconds;
}

void ReportFrames(Driver& driver, std::string_view name, float seconds, const std::function<void()>& act) {
    const FloorFrame floor;
    const int frames = static_cast<int>(seconds * Engine::Time::kFramesPerSecond);
    const auto play = [&](bool drawn) {
        if (act) {
            act();
        }
        return TimeFrame(driver, drawn);
    };

    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        play(false);
    }
    FloorPairs logic;
    for (int frame = 0; frame < frames; ++frame) {
        // Kept in a variable first: as two arguments of Add, the frame and the floor could run in
        // either order.
        const double milliseconds = play(false);
        logic.Add(milliseconds, floor.Time());
    }
    logic.Report(fmt::format("logic.{}", name), kFramePercentile, "ms");

    for (int frame = 0; frame < kDrawnWarmUpFrames; ++frame) {
        play(true);
    }
    FloorPairs drawn;
    for (int frame = 0; frame < frames; ++frame) {
        const double milliseconds = play(true);
        drawn.Add(milliseconds, floor.Time());
    }
    drawn.Report(fmt::format("frame.{}", name), kFramePercentile, "ms");
}

}  // namespace Tools
