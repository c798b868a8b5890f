/*
 * Drives the on-screen joystick with queued pointer events, once to time frames while the finger
 * circles the dial, and once to count the frames between a touch and the simulated robot's moving.
 */
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tools/bench/benchmark.h"

namespace Tools {
namespace {

const Engine::Vec2 kDialCentre{360, 590};
constexpr float kCircleRadius = 200;

void QueueFinger(Engine::PointerAction action, float heading) {
    const Engine::Vec2 place = kDialCentre + Engine::DirectionOf(heading) * kCircleRadius;
    Engine::Use<Engine::Input>().QueuePointer(action, Engine::kMouseId, place);
}

}  // namespace

BENCHMARK(Joystick, "logic.joystick", "frame.joystick") {
    Driver driver;
    driver.Play("include steps/connect.script");
    float heading = 0;
    QueueFinger(Engine::PointerAction::Press, heading);
    // Three degrees a frame, warm-up frames included, so the finger goes round once in 120 frames.
    ReportFrames(driver, "joystick", 10, [&] { QueueFinger(Engine::PointerAction::Move, heading += 3); });
}

// The frames, after the one that reads a touch, until the library has its command.
BENCHMARK(TouchLatency, "latency.touch") {
    constexpr int kMostFrames = 60;
    Driver driver;
    driver.Play("include steps/connect.script");
    QueueFinger(Engine::PointerAction::Press, 90);
    int frames = 0;
    // The loop's first run reads the touch and is not counted: if the speed shows after the third
    // run, the figure is 2. If it never shows, the count stops at 60.
    for (driver.RunFrames(); Simulation::Snapshot("ZV-01AB").speed == 0 && frames < kMostFrames; driver.RunFrames()) {
        ++frames;
    }
    Report("latency.touch", frames, "frames");
}

}  // namespace Tools
