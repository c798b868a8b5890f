#pragma once

#include <list>

#include "app/uikit/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Games::Rivizaru {

class SpeedManager;
class TunnelObject;

// Moves every enabled tunnel object in each physics step, in the order in which they were enabled.
class TunnelObjectManager final : public LazySingletonBehaviour<TunnelObjectManager> {
public:
    static void Describe(Engine::Schema<TunnelObjectManager>& schema);

    using List = std::list<TunnelObject*>;

    // An object's place in a manager's list.
    struct Handle {
        Engine::Ref<TunnelObjectManager> manager;
        List::iterator node;
    };

    // False from a manager's destruction until the next one's first frame, in the world.
    static bool Exists() { return Engine::Use<Presence>().exists; }

    // Without one, the master speed is 1.
    void SetSpeedManager(Engine::Ref<SpeedManager> speedManager) { _speedManager = std::move(speedManager); }

    Handle RegisterTunnelObject(TunnelObject& object);
    void UnregisterTunnelObject(Handle& handle);
    const List& TunnelObjects() const { return _tunnelObjects; }

private:
    void FirstFrame() override;
    void EachPhysicsStep() override;
    void WhenDestroyed() override;

    struct Presence final : Engine::System {
        bool exists = true;
    };

    Engine::Ref<SpeedManager> _speedManager;
    List _tunnelObjects;

    // Where the step goes on; an object may unregister others while it is being moved.
    List::iterator _next = _tunnelObjects.end();
};

// Takes the manager below its own object, so that the manager ends with this scene.
class TheParentHack final : public Engine::Component {
private:
    void FirstFrame() override { TunnelObjectManager::Instance()->Owner().SetParent(&Owner()); }
};

// Marks where tunnel objects were placed by hand.
class TunnelSpawnNode final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TunnelSpawnNode>& schema);

    void StartGame() {}
};

}  // namespace ZorvikVune::Games::Rivizaru
