#pragma once

namespace Tools {

// Adds to scripts `play GAME PLAYER [ROBOT] until WHAT [SECONDS]`: the tunnel's or the shake puzzle's skilled or naive
// player plays on the robot, by default the one that the usual steps connect, until WHAT shows.
void AddPlayersToScripts();

}  // namespace Tools
