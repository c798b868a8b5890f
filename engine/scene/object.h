#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace Engine {

class Component;
class Scene;
class TypeInfo;

template <class T>
class Schema;

// What the engine knows of a component class.
struct ComponentType {
    const TypeInfo& (*info)() = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool eachPhysicsStep = false;
    bool eachFrame = false;
    bool afterFrame = false;
};

template <class T>
const ComponentType& ComponentTypeOf();

enum class Inactive { Skip, Include };

// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

// A node of a scene or of a template. It owns its components and its children.
class Object final : public Tracked, public Transform {
public:
    // Data can call `SetActive` and `Destroy`.
    static void Describe(Schema<Object>& schema);

    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    std::string DebugName() const override;

    // Active itself and through all its parents. The objects of a template never are.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    // A paused object holds still with all below it: the components whose class can be paused (Schema::Pausable) get
    // no EachPhysicsStep, EachFrame or AfterFrame, and every component below hears WhenPauseChanged as the object's
    // state changes. Pauses stack: below two paused objects, lifting one leaves it paused. A scene's holder pauses the
    // scene. Routines, delayed calls, animators and bodies go on; a component that moves a body holds it itself.
    void SetPaused(bool paused);
    bool IsPausedSelf() const { return _pausedSelf; }
    // Itself or through a parent. One that is moved below a paused object is paused from then on, without the hook.
    bool IsPaused() const { return _pausedSelf || (_parent && _parent->IsPaused()); }

    // At the end of the frame, with its children. Twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);

    // Null for the objects of a template.
    Scene* GetScene() const;

    // Null at the top of a scene. A new parent takes effect at once, and brings its scene with it.
    Object* Parent() const;
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    void MoveToScene(Scene& scene);
    bool IsWithin(const Object& ancestor) const;

    // The live list: code that may move or add children walks by index.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Object& AddChild(std::string name);

    // By a path such as "Panel/Title" or "../Icon", active or not.
    Object* Find(std::string_view path);

    // It is created and enabled inside this call if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentTypeOf<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T is a component class or an interface. Searches begin at this object, active or not, and go in file order.
    template <class T>
    T* Get() const {
        return static_cast<T*>(First(Scope::Self, Inactive::Include, &Cast<T>));
    }

    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(First(Scope::Children, inactive, &Cast<T>));
    }

    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(First(Scope::Parents, Inactive::Include, &Cast<T>));
    }

    // As Get, but throws if there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    std::vector<T*> GetAll() const {
        return Typed<T>(All(Scope::Self, Inactive::Include, &Cast<T>));
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(All(Scope::Children, inactive, &Cast<T>));
    }

    // Calls the operation of that name on each component that describes one, enabled or not: of this object, of it and
    // all below it, or of it and all above it. Inactive objects hear nothing, but one being deactivated still does.
    void Send(std::string_view message, const Value& argument = {});
    void Broadcast(std::string_view message, const Value& argument = {});
    void SendUpwards(std::string_view message, const Value& argument = {});

private:
    friend class LifeCycle;
    friend class ObjectBuilder;
    friend class Scene;

    enum class Scope { Self, Children, Parents };
    using Caster = void* (*)(Component*);

    // Look-ups run many times a frame, and a dynamic_cast that fails compares the name of each type that the component
    // is with T's, so whether each type of component is a T is remembered.
    template <class T>
    static void* Cast(Component* component) {
        thread_local std::unordered_map<const std::type_info*, bool> isOne;
        const auto [known, isNew] = isOne.try_emplace(&typeid(*component));
        if (isNew) {
            known->second = dynamic_cast<T*>(component) != nullptr;
        }
        return known->second ? dynamic_cast<T*>(component) : nullptr;
    }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed(found.size());
        std::transform(found.begin(), found.end(), typed.begin(), [](void* each) { return static_cast<T*>(each); });
        return typed;
    }

    void* First(Scope scope, Inactive inactive, Caster cast) const;
    std::vector<void*> All(Scope scope, Inactive inactive, Caster cast) const;

    Component& Add(const ComponentType& type);
    Component& Attach(const ComponentType& type);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MoveBelow(Object& parent, Keep keep);

    std::string _name;
    std::string _tag;
    Layer _layer;
    bool _activeSelf = true;
    bool _active = false;
    bool _pausedSelf = false;
    bool _deactivating = false;
    bool _dying = false;

    // Set only on the unnamed object that holds a scene's top objects.
    Scene* _scene = nullptr;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine
