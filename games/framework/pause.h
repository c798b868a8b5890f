#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Games {

// The pause of a game that keeps one flag for all its parts, in its world. Whoever sets it clears it when the game is
// left.
struct Pause final : Engine::System {
    bool isPaused = false;
};

// A component that the messages "OnPauseGame" and "OnResumeGame" reach. Time, physics and animators go on in a pause:
// it is for each component to stand still.
class Pausable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Pausable>& schema);

    bool Paused() const { return _paused; }

    virtual void OnPauseGame() { _paused = true; }
    virtual void OnResumeGame() { _paused = false; }

private:
    bool _paused = false;
};

}  // namespace ZorvikVune::Games
