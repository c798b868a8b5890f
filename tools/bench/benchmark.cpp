#include "tools/bench/benchmark.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/render/screen.h"

namespace Tools {
namespace {

// Of the frames of a scene, and of the floor's frames timed between them.
constexpr double kFramePercentile = 0.99;

}  // namespace

std::vector<Benchmark>& Benchmarks() {
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:g} {}\n", name, std::round(value * 1000) / 1000, unit);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double Median(int count, const std::function<double()>& measure) {
    std::vector<double> samples(static_cast<size_t>(count));
    std::ranges::generate(samples, measure);
    return Percentile(std::move(samples), 0.5);
}

double TimeFrame(Driver& driver, bool drawn) {
    std::function<void()> draw;
    if (drawn) {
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
    for (const bool drawn : {false, true}) {
        const int warmUpFrames = drawn ? kDrawnWarmUpFrames : kWarmUpFrames;
        std::vector<double> samples;
        std::vector<double> floors;
        for (int frame = -warmUpFrames; frame < seconds * Engine::Time::kFramesPerSecond; ++frame) {
            if (act) {
                act();
            }
            samples.push_back(TimeFrame(driver, drawn));
            if (drawn) {
                floors.push_back(floor.Time());
            }
        }
        samples.erase(samples.begin(), samples.begin() + warmUpFrames);
        const double percentile = Percentile(std::move(samples), kFramePercentile);
        Report(fmt::format("{}.{}", drawn ? "frame" : "logic", name), percentile, "ms");
        if (drawn) {
            floors.erase(floors.begin(), floors.begin() + warmUpFrames);
            const double floorPercentile = Percentile(std::move(floors), kFramePercentile);
            Report(fmt::format("frame.{}.floor", name), floorPercentile, "ms");
            Report(fmt::format("frame.{}.ratio", name), percentile / floorPercentile, "x");
        }
    }
}

}  // namespace Tools
