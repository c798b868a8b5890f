#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Calls the components' hooks, each at its time and in its order. Only the scene folder itself uses this.
class LifeCycle {
public:
    // Gives new components their place in the order, and creates those of active objects.
    void Enter(Object& object);
    void Enter(Component& component);

    // Brings hooks up to date after a change of parent, activity or enabling.
    void Update(Object& object);
    void Update(Component& component);

    void RunFirstFrames();
    void RunEachPhysicsStep();
    void RunEachFrame();
    void RunAfterFrame();

    static void TellFocus(Component& component, bool focused);
    static void TellBackground(Component& component, bool inBackground);
    static void TellQuitting(Component& component);
    // To the created components of the active objects below, but for those that stay paused by a pause of their own.
    static void TellPause(Object& object, bool paused);

    void DestroyLater(Object& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();

    // Runs the last hooks of the objects and all below them, and empties the handles to them. The caller frees them.
    void Retire(const std::vector<Object*>& objects);

private:
    struct Change {
        std::vector<Component*> components;
        std::vector<Object*> deactivated;
    };

    void Number(Object& object);
    void Number(Component& component);
    void Propagate(Object& object, Change& change);
    void Start(Component& component);
    void RunHook(const std::vector<Component*>& components, Component::Hook hook);
    void Retire(Component& component);
    bool RetireComponents(Object& object);
    void ExpireAll(Object& object);
    void ForgetDestroyed();

    std::uint64_t _componentCount = 0;
    std::vector<Component*> _unstarted;

    // Started components that have the hook, in order, whether or not they are enabled now.
    std::vector<Component*> _eachPhysicsStep;
    std::vector<Component*> _eachFrame;
    std::vector<Component*> _afterFrame;

    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
