// What the machine needs to do the least, in plain GL. The limits of all other figures are multiples of these.

#include "engine/render/screen.h"
#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

constexpr int kStarts = 7;
constexpr int kFrames = 600;

static_assert(Floor::kWidthPixels == Engine::kScreenWidth && Floor::kHeightPixels == Engine::kScreenHeight);

// Made without taking the place of the context that is current.
std::unique_ptr<Engine::OffscreenContext> MakeContext() {
    const Engine::OffscreenContext::Scope keep;
    return std::make_unique<Engine::OffscreenContext>(Engine::kScreenWidth, Engine::kScreenHeight);
}

}  // namespace

FloorFrame::FloorFrame() : _context(MakeContext()) {
    const Engine::OffscreenContext::Scope current(*_context);
    _frame.emplace();
    // So that the first frame timed is not the first that the driver meets.
    Time();
}

double FloorFrame::Time() const {
    const Engine::OffscreenContext::Scope current(*_context);
    const Stopwatch stopwatch;
    _frame->Draw();
    return stopwatch.Milliseconds();
}

namespace {

BENCHMARK(Floors, "floor.start", "floor.frame", "floor.memory") {
    Report("floor.start", Median(kStarts, TimeFloorStart), "ms");
    const FloorFrame floor;
    Report("floor.frame", Median(kFrames, [&] { return floor.Time(); }), "ms");
    Report("floor.memory", FloorPeakMegabytes(kFrames), "MB");
}

}  // namespace
}  // namespace Tools
