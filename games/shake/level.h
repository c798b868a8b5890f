#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace shakedown {

class ShakeDownWallManager;

// A part of a level that has to be on the message bus before the level starts.
class ManagerClient {
public:
    virtual ~ManagerClient() = default;

    virtual void RegisterWithManager() = 0;
};

// The top object of a level's scene.
class ShakeDownLevel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownLevel>& schema);

    // The level that is enabled, or null.
    static ShakeDownLevel* This();

    ShakeDownWallManager* WallManager() const { return _wallManager.Get(); }

    // Registers the clients on the listed objects and on their children, and then starts the level.
    void RegisterWithManager();

    // For laying a level out. The wall manager goes to the head of the list, and a new client, if any, to its end.
    void SetWallManager(ShakeDownWallManager& manager);
    void ReplaceInitializer(Engine::Object* oldClient, Engine::Object* newClient);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    // The wall manager has to come ahead of the walls.
    std::vector<Engine::Ref<Engine::Object>> _managerClientList;
    Engine::Ref<ShakeDownWallManager> _wallManager;
};

}  // namespace shakedown
