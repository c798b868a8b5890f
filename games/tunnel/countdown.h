#pragma once

#include "engine/core/time.h"

namespace ZorvikVune::Games::Rivizaru {

// Takes this frame's or step's time, at some rate, off a timer. True if none is left then.
inline bool CountDown(float& seconds, float rate = 1) {
    seconds -= Engine::Time::Delta() * rate;
    return seconds <= 0;
}

// The same for a timer that rests once it has run out: true only as it does so.
inline bool RunsOut(float& seconds, float rate = 1) {
    return seconds > 0 && CountDown(seconds, rate);
}

}  // namespace ZorvikVune::Games::Rivizaru
