/*
 * Turns changes in the object tree into hook calls on components. Enter numbers new components,
 * then Update compares the state each should have with its recorded flags and calls hooks only
 * where they differ. A component that goes live waits in _unstarted until RunFirstFrames puts it
 * into the sorted lists that RunHook walks. Destruction is queued, and DestroyDoomed later runs
 * the last hooks, empties the handles and only then frees the memory.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

namespace Engine {
namespace {

void Call(Component& component, void (Component::*hook)()) {
    Log::Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void LifeCycle::Enter(Object& object) {
    // The whole subtree is numbered before any hook runs, because Update sorts by these numbers.
    Number(object);
    Update(object);
}

void LifeCycle::Enter(Component& component) {
    Number(component);
    Update(component);
}

void LifeCycle::Number(Object& object) {
    for (const auto& component : object._components) {
        Number(*component);
    }
    for (const auto& child : object._children) {
        Number(*child);
    }
}

void LifeCycle::Number(Component& component) {
    // Rank comes first; the running number never repeats, so components of equal rank keep the
    // order in which they were numbered.
    component._order = {component.GetTypeInfo().rank, ++_componentCount};
}

void LifeCycle::Update(Object& object) {
    Change change;
    Propagate(object, change);
    std::ranges::sort(change.components, {}, &Component::_order);
    for (Component* component : change.components) {
        Update(*component);
    }
    // The flag stays set until all the hooks have run, so an object going inactive can still
    // receive what Send brings it meanwhile.
    for (Object* deactivated : change.deactivated) {
        deactivated->_deactivating = false;
    }
}

// All flags change before any hook runs, so that a hook sees the whole tree in its new state.
void LifeCycle::Propagate(Object& object, Change& change) {
    // A root has no parent and counts as active only if it holds a scene, which keeps the objects
    // of a template inactive.
    const bool placeIsActive = object._parent ? object._parent->_active : object._scene != nullptr;
    const bool active = placeIsActive && object._activeSelf && !object._dying;
    // An unchanged object ends the walk, since those below depend on it only through _active.
    if (std::exchange(object._active, active) == active) {
        return;
    }
    if (active) {
        object.SkipInterpolation();
    } else {
        object._deactivating = true;
        change.deactivated.push_back(&object);
    }
    for (const auto& component : object._components) {
        change.components.push_back(component.get());
        if (!active) {
            // Routines stop when the object goes inactive, before any WhenDisabled.
            // Update(Component&) does not stop them when only the component is disabled.
            component->StopAllRoutines();
        }
    }
    for (const auto& child : object._children) {
        Propagate(*child, change);
    }
}

void LifeCycle::Update(Component& component) {
    // This is asked again after WhenCreated, because that hook may deactivate the object or
    // destroy the component.
    const auto mayRun = [&] { return component._owner->_active && !component._destroyed; };
    // The order of the test matters: on an inactive object _created stays false, so WhenCreated
    // waits for the first activation. The flag is set before the call, so a nested Update cannot
    // create the component twice.
    if (mayRun() && !std::exchange(component._created, true)) {
        Call(component, &Component::WhenCreated);
    }
    const bool live = mayRun() && component._enabled;
    if (std::exchange(component._live, live) == live) {
        return;
    }
    // A component switched off and on before its first frame is queued twice; _started lets only
    // one entry through.
    if (live && !component._started) {
        _unstarted.push_back(&component);
    }
    Call(component, live ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void LifeCycle::RunFirstFrames() {
    while (!_unstarted.empty()) {
        // The queue is swapped out because a FirstFrame may make more components live. They land
        // in the fresh queue and get their turn in the next round of the loop.
        auto batch = std::exchange(_unstarted, {});
        std::ranges::sort(batch, {}, &Component::_order);
        for (Component* component : batch) {
            // A component that is not live now is dropped with _started still false, so Update
            // queues it again when it next goes live.
            if (component->_live && !std::exchange(component->_started, true)) {
                Start(*component);
            }
        }
    }
}

void LifeCycle::Start(Component& component) {
    const auto enlist = [&](bool hasHook, std::vector<Component*>& list) {
        if (hasHook) {
            // Inserting in place keeps the list sorted however late a component starts: rank 0,
            // number 3 goes between rank 0, number 1 and rank 1, number 2.
            list.insert(std::ranges::upper_bound(list, component._order, {}, &Component::_order), &component);
        }
    };
    enlist(component._type->eachPhysicsStep, _eachPhysicsStep);
    enlist(component._type->eachFrame, _eachFrame);
    enlist(component._type->afterFrame, _afterFrame);
    Call(component, &Component::FirstFrame);
}

void LifeCycle::RunEachPhysicsStep() {
    RunHook(_eachPhysicsStep, &Component::EachPhysicsStep);
}

void LifeCycle::RunEachFrame() {
    RunHook(_eachFrame, &Component::EachFrame);
}

void LifeCycle::RunAfterFrame() {
    RunHook(_afterFrame, &Component::AfterFrame);
}

void LifeCycle::RunHook(const std::vector<Component*>& components, Component::Hook hook) {
    // Start inserts into the lists walked below, so it has to finish before the loop. What a hook
    // makes live during the walk waits in _unstarted.
    RunFirstFrames();
    for (Component* component : components) {
        // The lists also hold disabled components, and an earlier hook in this walk may have
        // disabled a later one, so the state is read just before each call.
        if (component->_live && !(component->GetTypeInfo().pausable && component->_owner->IsPaused())) {
            Call(*component, hook);
        }
    }
}

void LifeCycle::TellFocus(Component& component, bool focused) {
    Log::Guarded(&component, [&] { component.WhenFocusChanged(focused); });
}

void LifeCycle::TellBackground(Component& component, bool inBackground) {
    Log::Guarded(&component, [&] { component.WhenBackgroundChanged(inBackground); });
}

void LifeCycle::TellPause(Object& object, bool paused) {
    if (!object._active) {
        return;
    }
    for (const auto& component : object._components) {
        if (component->_created && !component->_destroyed) {
            Log::Guarded(component.get(), [&] { component->WhenPauseChanged(paused); });
        }
    }
    // A hook may add or move children, so the walk goes by index.
    for (size_t child = 0; child < object._children.size(); ++child) {
        if (Object& below = *object._children[child]; !below._pausedSelf) {
            TellPause(below, paused);
        }
    }
}

void LifeCycle::TellQuitting(Component& component) {
    Call(component, &Component::WhenQuitting);
}

void LifeCycle::DestroyDoomed() {
    // Last hooks may doom more objects or components, so this repeats until both queues stay
    // empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            // A component doomed twice is skipped the second time, as Expire has emptied its
            // handles.
            if (Component* component = doomed.Get()) {
                Retire(*component);
                component->Expire();
                // The lists hold plain pointers, so the component must leave them before it is
                // freed.
                ForgetDestroyed();
                auto& siblings = component->_owner->_components;
                // The position is looked up only after the hooks, which may have added siblings.
                // Ownership moves out before the erase, so the destructor runs once the list is
                // whole again.
                const auto at = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                const auto freed = std::move(*at);
                siblings.erase(at);
            }
        }

        std::vector<Object*> objects;
        for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
            // Setting _dying here lets an object doomed twice into the batch once. Objects outside
            // a scene are left alone.
            if (doomed && doomed->GetScene() && !std::exchange(doomed->_dying, true)) {
                objects.push_back(doomed.Get());
            }
        }
        Retire(objects);

        // One may lie within another, so none is freed until all are detached.
        std::vector<std::unique_ptr<Object>> freed;
        for (Object* object : objects) {
            freed.push_back(object->Detach());
        }
    }
}

void LifeCycle::Retire(const std::vector<Object*>& objects) {
    for (Object* object : objects) {
        // With _dying set, Propagate finds the object inactive, so WhenDisabled reaches everything
        // live below it before the first WhenDestroyed.
        object->_dying = true;
        Update(*object);
    }
    // A last hook may move more objects into those that are going.
    while (std::ranges::count_if(objects, [this](Object* object) { return RetireComponents(*object); }) > 0) {
    }
    // Handles are emptied only after all last hooks, so the hooks can still reach the others that
    // are going.
    for (Object* object : objects) {
        ExpireAll(*object);
    }
    ForgetDestroyed();
}

void LifeCycle::Retire(Component& component) {
    // Set first, this makes Update see the component as no longer live and call WhenDisabled if it
    // was. One that was never created gets neither that nor WhenDestroyed.
    component._destroyed = true;
    Update(component);
    if (component._created) {
        Call(component, &Component::WhenDestroyed);
    }
    component.StopAllRoutines();
}

bool LifeCycle::RetireComponents(Object& object) {
    auto components = object.GetAllInChildren<Component>(Inactive::Include);
    std::erase_if(components, [](const Component* component) { return component->_destroyed; });
    for (Component* component : components) {
        // An earlier hook may have moved the owner out, which spares its components.
        if (component->_owner->IsWithin(object)) {
            Retire(*component);
        }
    }
    return !components.empty();
}

void LifeCycle::ExpireAll(Object& object) {
    object.Expire();
    for (const auto& component : object._components) {
        component->Expire();
    }
    for (const auto& child : object._children) {
        ExpireAll(*child);
    }
}

void LifeCycle::ForgetDestroyed() {
    for (auto* list : {&_unstarted, &_eachPhysicsStep, &_eachFrame, &_afterFrame}) {
        std::erase_if(*list, [](const Component* component) { return component->_destroyed; });
    }
}

}  // namespace Engine
