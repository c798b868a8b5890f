#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/data_files.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace Engine {

class LifeCycle;

// A load or unload that was asked for. It is done at the start of the next frame, whether or not it could be made.
class SceneOperation {
public:
    bool IsDone() const { return *_done; }

private:
    friend class World;
    std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

// Single unloads every other scene first, but for the persistent one.
enum class LoadMode { Additive, Single };

struct WorldSetup {
    std::filesystem::path dataRoot;
    std::uint64_t seed = 0;

    // Where the stepped wall clock starts; without it the system's is used.
    std::optional<Time::WallTime> wallStart;
};

// The scenes, the systems and the frame that runs them. There is one at a time.
class World {
public:
    explicit World(const WorldSetup& setup);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    // `draw` is called after layout, before the end-of-frame work.
    void RunFrame(const std::function<void()>& draw = {});

    void SetFocused(bool focused);
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _inBackground; }

    // The app's wish to end, which the host looks at after each frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    // Tells every component and destroys every object. The destructor does it if nobody has.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // The world's one T, made now if this is its first use.
    template <class T>
    T& Use() {
        static const size_t kSlot = NextSystemSlot();
        System* system = kSlot < _systemSlots.size() ? _systemSlots[kSlot] : nullptr;
        return static_cast<T&>(system ? *system : AddSystem(kSlot, std::make_unique<T>()));
    }

    DataFiles& Data() { return _data; }
    Scheduler& GetScheduler() { return _scheduler; }

    // An unknown scene, or one that is not loaded, is a logged error.
    SceneOperation LoadScene(std::string name, LoadMode mode = LoadMode::Additive);
    // Parses the scene's files on a thread of their own, for a load that is to come some frames later.
    void ReadAhead(std::string_view sceneName);
    SceneOperation UnloadScene(std::string_view name);
    bool HasPendingScenes() const { return !_requests.empty(); }
    // Whether the frame that runs, or ran last, began by loading a scene.
    bool LoadedThisFrame() const { return _loadedThisFrame; }

    // In load order, without the persistent one.
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(std::string_view name) const;

    // Never unloaded; it comes first in every search.
    Scene& PersistentScene() { return *_scenes.front(); }

    // Gets the objects that are made with no parent: the scene that was set, else the oldest.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _activeScene = scene; }

    // Raised after the scene's components are created and enabled, before their first frame; and after they are gone.
    Event<Scene&> SceneLoaded;
    Event<const std::string&> SceneUnloaded;

    // These see active objects only.
    Object* FindByName(std::string_view name) const;
    Object* FindByTag(std::string_view tag) const;
    std::vector<Object*> FindAllByTag(std::string_view tag) const;
    std::vector<Object*> ActiveObjects() const;

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (const auto& scene : _scenes) {
            const auto found = scene->Holder().GetAllInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    T* FindFirst(Inactive inactive = Inactive::Skip) const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->Holder().GetInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    // Sends the message once to every active object.
    void Broadcast(std::string_view message, const Value& argument = {});

    // The objects of a .template.yaml file, built once and never run, to copy from.
    Object& Template(std::string_view name);

    // Builds every scene and template without running it, and returns the faults found.
    std::vector<std::string> CheckData();

    LifeCycle& GetLifeCycle() { return *_lifeCycle; }

private:
    struct SceneRequest {
        std::string load;
        std::vector<Ref<Scene>> unload;
        LoadMode mode = LoadMode::Additive;
        SceneOperation operation;
    };

    static size_t NextSystemSlot();
    System& AddSystem(size_t slot, std::unique_ptr<System> system);
    void RunSystems(Phase phase);
    void FinishSceneRequests();
    void Load(const std::string& name);
    void Unload(const std::vector<Ref<Scene>>& scenes);

    DataFiles _data;
    Scheduler _scheduler;
    std::unique_ptr<LifeCycle> _lifeCycle;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _systemSlots;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<SceneRequest> _requests;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> _templates;
    Ref<Scene> _activeScene;
    bool _checkingData = false;
    bool _loadedThisFrame = false;
    bool _focused = true;
    bool _inBackground = false;
    bool _quitRequested = false;
    bool _quitting = false;
};

// Copies a template's object or a live one, with all below it and the same local pose. Handles into the original come
// to point into the copy. `prepare` sees the copy before its components are created, which is inside this call.
Object& Instantiate(const Object& original, Object* parent = nullptr, const std::function<void(Object&)>& prepare = {});

// The same for a component's object; gives the copy of that component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) {
    const auto& originals = original.Owner().Components();
    const auto at =
        std::find_if(originals.begin(), originals.end(), [&](auto& each) { return each.get() == &original; });
    const auto index = static_cast<size_t>(at - originals.begin());
    return static_cast<T&>(*Instantiate(original.Owner(), parent, prepare).Components()[index]);
}

// An empty object at the top of the active scene, or of the persistent one.
Object& CreateObject(std::string name);
Object& CreatePersistentObject(std::string name);

template <class T>
T& Use() {
    return World::Current().Use<T>();
}

}  // namespace Engine
