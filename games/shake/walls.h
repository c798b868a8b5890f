#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"
#include "games/shake/level.h"
#include "games/shake/messages.h"

namespace shakedown {

// A wall, which enters itself in the level's list.
class ShakeDownWall final : public Engine::Component, public ManagerClient {
public:
    void RegisterWithManager() override { Broadcast(Message::kWallAdded, Owner()); }

private:
    void FirstFrame() override;
    void WhenDestroyed() override { Broadcast(Message::kWallDestroyed, Owner()); }
};

// The walls of a level, and which of them let which ball through. A wall that turns solid around a ball lets the ball
// leave first.
class ShakeDownWallManager final : public Engine::Component, public ManagerClient {
public:
    void RegisterWithManager() override;

    const std::vector<Engine::Ref<Engine::Object>>& Walls() const { return _walls; }

    // For laying a level out. Either may be null.
    void Replace(Engine::Object* wallOld, Engine::Object* wallNew);

    // Sorts the walls into solid and passable ones for the ball's new colour.
    void OnIgnoreColor(const ColorChangeInfo& change);

    // Makes solid the walls that their balls have left.
    void ProcessDeferredColorIgnores();

private:
    // A ball inside a wall that is to be solid.
    struct IgnoreColorInfo {
        Engine::Ref<Engine::Collider2D> ball;
        Engine::Ref<Engine::Collider2D> wall;
    };

    void OnWallAdded(Engine::Object* wall);
    void OnWallDestroyed(Engine::Object* wall) { std::erase(_walls, wall); }

    std::vector<Engine::Ref<Engine::Object>> _walls;
    std::vector<IgnoreColorInfo> _colorTrackers;
};

}  // namespace shakedown
