#pragma once

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace ZorvikRam {

// Ends when the time is used up and at least so many frames have passed. In real time a frame counts as a physics step.
inline Engine::Routine WaitMinFrames(float seconds, int minFrames, bool realtime) {
    int framesWaited = 0;
    do {
        co_await Engine::NextFrame();
        ++framesWaited;
        seconds -= realtime ? Engine::Time::kStepSeconds : Engine::Time::Delta();
    } while (seconds > 0 || framesWaited < minFrames);
}

}  // namespace ZorvikRam
