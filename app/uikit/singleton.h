#pragma once

#include <memory>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace ZorvikVune {

// The one component of type T there is, or none. The two kinds below differ in how the one comes to be.
template <class T>
class SingleComponent : public Engine::Component {
protected:
    void WhenDestroyed() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

    static T* Current() { return static_cast<T*>(_instance.Get()); }

    static inline Engine::Ref<Engine::Component> _instance;
};

// A component that registers itself as the one T. A subclass that overrides a hook calls this one's first.
template <class T>
class SingletonBehaviour : public SingleComponent<T> {
public:
    // Null if there is none; it never makes one.
    static T* Instance() { return SingletonBehaviour::Current(); }

protected:
    void WhenCreated() override {
        if (SingletonBehaviour::_instance) {
            Engine::Log::Error("Singleton<{}> already exists!", Engine::TypeOf<T>().name);
        }
        SingletonBehaviour::_instance = this;
    }
};

// A component that is made, in the active scene, when it is first asked for.
template <class T>
class LazySingletonBehaviour : public SingleComponent<T> {
public:
    // Null only if there is none and the app is quitting.
    static T* Instance() {
        if (!LazySingletonBehaviour::_instance && !ApplicationQuitting()) {
            LazySingletonBehaviour::_instance = Engine::CreateObject(Engine::TypeName(typeid(T))).template Add<T>();
        }
        return LazySingletonBehaviour::Current();
    }

    static bool ApplicationQuitting() { return !Engine::World::Exists() || Engine::World::Current().IsQuitting(); }
};

// A plain object of which there is one between Initialize and Destroy.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() { return static_cast<T*>(_instance.get()); }

    static void Initialize() {
        if (_instance) {
            Engine::Log::Error("Double initializing singleton!!!");
        }
        _instance = std::make_unique<T>();
        _instance->Init();
    }

    static void Destroy() {
        if (_instance) {
            _instance->Cleanup();
            _instance.reset();
        }
    }

protected:
    virtual void Init() {}
    virtual void Cleanup() {}

private:
    static inline std::unique_ptr<Singleton> _instance;
};

}  // namespace ZorvikVune
