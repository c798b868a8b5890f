#include "tools/bench/benchmark.h"

namespace Tools {
namespace {

// The window's first size on a display of 1920 × 1080.
const Engine::Vec2 kWindowPixels{1020, 950};
constexpr int kFrames = 600;

// The whole window, with the bench beside the phone, while the robot rolls across its floor.
BENCHMARK(Window, "frame.window") {
    Driver driver;
    driver.Play("include steps/connect.script\npress 420 650");
    Engine::Graphics& graphics = driver.GraphicsFor(kWindowPixels);
    const auto draw = [&] {
        driver.GetDesk().Draw(graphics, kWindowPixels);
        graphics.Finish();
    };
    const FloorFrame floor;
    driver.RunFrames(kDrawnWarmUpFrames, draw);
    FloorPairs frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Stopwatch stopwatch;
        driver.RunFrames(1, draw);
        const double milliseconds = stopwatch.Milliseconds();
        frames.Add(milliseconds, floor.Time());
    }
    frames.Report("frame.window", 0.99, "ms");
}

}  // namespace
}  // namespace Tools
