#pragma once

#include <string>

#include "tools/driver/driver.h"

namespace Tools {

// Takes down what the speaker plays while a game is played, and prints what a player hears of it: its loudness, its
// peak, the effects over the music on blocks of 400 ms every 100 ms, and how often far under it, the cues and the
// impacts over the music where they land, how far the music makes room, and the master limiter's work. It holds the
// sum under the limiter's ceiling, with nothing clipped, the effects 2 to 6 LU over the music, and more than 6 LU
// under it in fewer than one block in ten where they play, no more than 6 LU over it through a phone's speaker, the
// impacts at least 3 LU over it, the music turned down at most 4.5 dB, and within that of its free level in nine blocks
// of ten, and the limiter taking more than a dB off in under 2 % of blocks, and in none where only music plays.
class HeardMix {
public:
    static constexpr double kLeastSeconds = 60;
    static constexpr double kMostSeconds = 120;

    explicit HeardMix(std::string name);

    // Plays on to the least length if the game was shorter, then measures.
    void Hold(Driver& driver);

private:
    std::string _name;
    double _startedAt;
};

}  // namespace Tools
