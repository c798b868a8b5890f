#pragma once

#include "games/framework/pause.h"

namespace shakedown {

// A piece of the puzzle, which stands still in the game's pause and in the hint's, while the hint is read.
class Freezable : public ZorvikVune::Games::Pausable {
public:
    static void Describe(Engine::Schema<Freezable>& schema) { schema.Base<ZorvikVune::Games::Pausable>(); }

    bool IsFrozen() const { return Paused() || _hintPaused; }

    // The manager tells its pieces when a hint begins and ends.
    void HintPauseGame() { _hintPaused = true; }
    void HintUnpauseGame() { _hintPaused = false; }

private:
    bool _hintPaused = false;
};

}  // namespace shakedown
