#pragma once

#include <functional>

#include "tools/driver/driver.h"

namespace Tools {

// Where the bench's twist keys are felt: Orbit Lap's ring in play, and Shakedown's ball waiting to be aimed.
enum class TwistedThing { Ring, Aim };

// From a new start to a game in which the thing can be turned, and what reads its angle, in degrees.
std::function<float()> StartTurning(Driver& driver, TwistedThing thing);

// How far a hold of a key of the bench turns what the angle reads, once it has come to rest. A hold of no time is a key
// let go before the next frame.
float TurnOfAHold(Driver& driver, char key, float seconds, const std::function<float()>& angle);

// How long the quick twist, or the fine one, has to be held before what the angle reads has turned by so many degrees;
// infinity if no hold of up to two seconds turns it so far.
float HoldToTurn(Driver& driver, bool quick, float degrees, const std::function<float()>& angle);

}  // namespace Tools
