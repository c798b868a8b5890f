#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/wired_event.h"

namespace Engine {

// A behaviour of an object. Its constructor only gives the defaults: templates hold components that never run.
class Component : public Tracked {
public:
    // Every component has the field `enabled` and the operation `SetEnabled`.
    static void Describe(Schema<Component>&) {}

    Object& Owner() const { return *_owner; }
    const TypeInfo& GetTypeInfo() const { return _type->info(); }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is active.
    bool IsActiveAndEnabled() const { return _live; }

    // Takes the component off its object at the end of the frame.
    void Destroy();

    // The routine runs now, up to its first wait. It ends with the object's deactivation, not with the component's
    // disabling; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls wait in scaled time, at least a frame, and are made even if the object is inactive by then.
    template <class Class>
    void CallLater(float seconds, void (Class::*method)(), float periodSeconds = 0) {
        CallLater(seconds, Callback<>(static_cast<Class*>(this), method), periodSeconds);
    }

    template <class Class>
    void CancelCalls(void (Class::*method)()) {
        CancelCalls(Callback<>(static_cast<Class*>(this), method));
    }

    template <class Class>
    bool IsCallPending(void (Class::*method)()) {
        return IsCallPending(Callback<>(static_cast<Class*>(this), method));
    }

    void CallLater(float seconds, Callback<> call, float periodSeconds = 0);
    void CancelCalls(const Callback<>& call);
    bool IsCallPending(const Callback<>& call) const;
    void CancelAllCalls();

    // Calls the operation of that name, if the class describes one.
    void Receive(std::string_view message, const Value& argument = {});

    // The operation of that name, looked up once by code that calls it later. One that the class does not describe
    // throws here, with the nearest name.
    const OperationInfo& RequireOperation(std::string_view name) const;

protected:
    // Once, when the object is first active, even if the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}

    // Once, before the first of the three hooks below.
    virtual void FirstFrame() {}
    virtual void EachPhysicsStep() {}
    virtual void EachFrame() {}

    // After animators and tweens, before layout and drawing.
    virtual void AfterFrame() {}

    virtual void WhenDisabled() {}

    // Once all the objects read from a file or a template are read, before any is created: here a field that names
    // what another field holds is checked, and fails where it is written (see DataName).
    virtual void WhenRead() const {}

    // Only if WhenCreated ran. What is destroyed along with the component can still be reached.
    virtual void WhenDestroyed() {}

    // These three reach every created component of an active object.
    virtual void WhenFocusChanged(bool /*focused*/) {}
    virtual void WhenBackgroundChanged(bool /*inBackground*/) {}
    virtual void WhenQuitting() {}

    // When the pause of the object changes (Object::SetPaused), for a created component of an active object.
    virtual void WhenPauseChanged(bool /*paused*/) {}

private:
    friend class LifeCycle;
    friend class Object;
    friend class ObjectBuilder;

    template <class T>
    friend const ComponentType& ComponentTypeOf();

    using Hook = void (Component::*)();

    // Only a hook that T inherits from here makes a Hook.
    template <class T>
    static ComponentType MakeType() {
        constexpr bool kSkipsSteps = requires {
            Hook{&T::EachPhysicsStep};
        };
        constexpr bool kSkipsFrames = requires {
            Hook{&T::EachFrame};
        };
        constexpr bool kSkipsAfterFrame = requires {
            Hook{&T::AfterFrame};
        };
        const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return {&TypeOf<T>, create, !kSkipsSteps, !kSkipsFrames, !kSkipsAfterFrame};
    }

    Object* _owner = nullptr;
    const ComponentType* _type = nullptr;

    // What data calls this one among several of its class on an object: "Setter#hide".
    std::string _label;

    // Rank, then age: the order in which components get a hook.
    std::pair<int, std::uint64_t> _order;

    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _hasRoutines = false;
    bool _destroyed = false;
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType kType = Component::MakeType<T>();
    return kType;
}

// Lets data name a component. With an empty name it is the class's own, without its namespace.
bool RegisterComponent(std::string_view name, const std::type_info& type, const ComponentType& (*get)());
const ComponentType* FindComponentType(std::string_view name);
std::vector<std::string> ComponentNames();

}  // namespace Engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

// One of these stands in the .cpp file of each component. The second is for a name that two namespaces have.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, "")
#define REGISTER_COMPONENT_AS(Class, name)                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) = \
        ::Engine::RegisterComponent(name, typeid(Class), &::Engine::ComponentTypeOf<Class>)
