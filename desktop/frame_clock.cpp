/*
 * Counts the frames owed on a steady timeline and sleeps until the next falls due.
 */
#include "desktop/frame_clock.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"

namespace Desktop {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Engine::Time::kFramesPerSecond;

}  // namespace

int FrameClock::FramesDue() {
    const auto now = Clock::now();
    // Held to four frames back, the loop below counts at most 5.
    _next = std::max(_next, now - (kMostFramesPerDrawing - 1) * kFrame);
    int frames = 1;
    for (_next += kFrame; _next <= now; _next += kFrame) {
        ++frames;
    }
    return frames;
}

void FrameClock::SleepUntilNext() const {
    std::this_thread::sleep_until(_next);
}

}  // namespace Desktop
