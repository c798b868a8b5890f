#include "tools/bench/benchmark.h"
#include "tools/bots/key_feel.h"

namespace Tools {
namespace {

// Each from a fresh start, so that no ball is lost and no level ends on the way.
float Turn(TwistedThing thing, char key, float seconds) {
    Driver driver;
    const auto angle = StartTurning(driver, thing);
    return TurnOfAHold(driver, key, seconds, angle);
}

float Hold(TwistedThing thing, bool quick, float degrees) {
    Driver driver;
    const auto angle = StartTurning(driver, thing);
    return HoldToTurn(driver, quick, degrees, angle);
}

}  // namespace

// How the bench's twist keys feel in the games that they aim: how far a hold of the quick twist turns Orbit Lap's ring,
// how long it takes to turn it round, and how fast the fine twist turns it; how far a tap of the fine twist turns
// Shakedown's aim, and how long a re-aim of 45 degrees takes with either.
BENCHMARK(Keys, "keys.ring", "keys.aim") {
    for (int tenths = 1; tenths <= 10; ++tenths) {
        Report(fmt::format("keys.ring.quick.{:.1f}", tenths / 10.0), Turn(TwistedThing::Ring, 'Q', tenths / 10.0f),
               "degrees");
    }
    Report("keys.ring.quick.to_180", Hold(TwistedThing::Ring, true, 180), "s");
    Report("keys.ring.fine", Turn(TwistedThing::Ring, 'Z', 1), "degrees in 1 s");
    Report("keys.aim.tap", Turn(TwistedThing::Aim, 'Z', 0), "degrees");
    Report("keys.aim.tap.0.05", Turn(TwistedThing::Aim, 'Z', 0.05f), "degrees");
    Report("keys.aim.tap.0.1", Turn(TwistedThing::Aim, 'Z', 0.1f), "degrees");
    Report("keys.aim.fine", Turn(TwistedThing::Aim, 'Z', 1), "degrees in 1 s");
    Report("keys.aim.quick.to_45", Hold(TwistedThing::Aim, true, 45), "s");
    Report("keys.aim.fine.to_45", Hold(TwistedThing::Aim, false, 45), "s");
}

}  // namespace Tools
