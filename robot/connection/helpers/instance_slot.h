#pragma once

#include "engine/scene/world.h"

namespace ZorvikRam::Helpers {

// Where a world keeps its one T, so that nothing of a singleton is left over for the next world.
template <class T>
class InstanceSlot final : public Engine::System {
public:
    static Engine::Ref<T> Get() { return Slot()._instance; }

    // Makes a T, which has to register itself, if there is none. Not once the app is shutting down, though.
    static Engine::Ref<T> GetOrCreate(std::string objectName) {
        if (!Get() && !Slot()._appShuttingDown && !Engine::World::Current().IsQuitting()) {
            Engine::CreatePersistentObject(std::move(objectName)).Add<T>();
        }
        return Get();
    }

    static void Register(T& instance) { Slot()._instance = instance; }

    // For an instance that is being destroyed: none is made after the registered one. False for any other.
    static bool Retire(const T& instance) {
        const bool isRegistered = Get() == &instance;
        Slot()._appShuttingDown |= isRegistered;
        return isRegistered;
    }

private:
    static InstanceSlot& Slot() { return Engine::Use<InstanceSlot>(); }

    Engine::Ref<T> _instance;
    bool _appShuttingDown = false;
};

}  // namespace ZorvikRam::Helpers
