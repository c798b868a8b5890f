#pragma once

#include "tools/sound_maker/recipe.h"
#include "tools/sound_maker/tone.h"

// Loudness as broadcasters measure it: K-weighted, in LUFS, of one channel. A sine of 997 Hz at full scale reads -3.01.
namespace SoundMaker {

struct Loudness {
    double momentaryMax = 0;  // Of the loudest 400 ms.
    double integrated = 0;    // Of the whole, gated so that silences do not count.
    double range = 0;         // In LU, between the quiet and the loud stretches of 3 s.
};

// A loop is measured as it is heard, round and round. What is silent throughout reads -70 or less.
Loudness Measure(const Samples& samples, bool isLoop);

// Through a second-order high-pass filter; twice over for `poles` 4.
Samples HighPassed(const Samples& samples, float hertz, int poles = 2);

// A short sound as it is heard when fired again and again.
Samples Repeated(const Samples& samples, double perSecond, double seconds);

// The power of its last 10 ms, in dB, under that of its loudest 10 ms: how far it has faded where it ends.
double EndUnderLoudest(const Samples& samples);

// As its category hears it: a rapid sound as the stream it makes, music over its whole length and anything else at its
// loudest moment.
Samples AsHeard(const Samples& samples, const Recipe& recipe);
double HeardLoudness(const Samples& heard, const Recipe& recipe);

}  // namespace SoundMaker
