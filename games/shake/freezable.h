#pragma once

#include "engine/scene/component.h"

namespace shakedown {

// A component that the manager's two pauses reach: the player's, and that of a hint.
class Freezable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Freezable>& schema) {
        schema.Operation("PauseGame", &Freezable::PauseGame)
            .Operation("UnpauseGame", &Freezable::UnpauseGame)
            .Operation("HintPauseGame", &Freezable::HintPauseGame)
            .Operation("HintUnpauseGame", &Freezable::HintUnpauseGame);
    }

    bool Paused() const { return _paused; }
    bool IsFrozen() const { return _paused || _hintPaused; }

    virtual void PauseGame() { _paused = true; }
    virtual void UnpauseGame() { _paused = false; }
    void HintPauseGame() { _hintPaused = true; }
    void HintUnpauseGame() { _hintPaused = false; }

private:
    bool _paused = false;
    bool _hintPaused = false;
};

}  // namespace shakedown
