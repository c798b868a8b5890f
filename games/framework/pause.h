#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// A part of a game that stands still while the game is paused. The game pauses its scene (GameState), and the world
// then gives such a component no frames or physics steps, and tells it OnPauseGame and OnResumeGame.
class Pausable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Pausable>& schema) { schema.Pausable(); }

    bool Paused() const { return Owner().IsPaused(); }

    // What a part does besides standing still, as stopping its animator. A pool that takes back a part that went out
    // of play during a pause calls OnResumeGame for it.
    virtual void OnPauseGame() {}
    virtual void OnResumeGame() {}
    // The older name of OnResumeGame, which a part answers the same way.
    void OnUnpauseGame() { OnResumeGame(); }

private:
    void WhenPauseChanged(bool paused) override { paused ? OnPauseGame() : OnResumeGame(); }
};

}  // namespace ZorvikVune::Games
