#pragma once

#include <chrono>

namespace Desktop {

// The window's pace: a frame each sixtieth of a second, on one timeline from the first. A machine that has fallen
// behind runs the frames that it owes at once, and draws only the last; further behind than a few, it lets the time go
// and plays slower.
class FrameClock {
public:
    static constexpr int kMostFramesPerDrawing = 5;

    // How many frames to run now, at least one. All but the last are run without drawing.
    int FramesDue();

    void SleepUntilNext() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _next = Clock::now();
};

}  // namespace Desktop
