#pragma once

#include "games/shooter/levels/level_behavior.h"

namespace VozarIzudo {

// Flies the ship to the middle of the view, and hands it to the player.
class GameStartLevel final : public LevelBehavior {
public:
    void StartLevel() override;
    void EndLevel() override;
    bool UpdateLevel() override { return _arrived; }

private:
    void OnReachedDestination();

    bool _arrived = false;
};

}  // namespace VozarIzudo
