/*
 * Owns the scenes, systems and templates of the one world and drives them frame by frame.
 * LoadScene and UnloadScene only queue requests; RunFrame carries them out at its start, through
 * Load and Unload. The first entry of _scenes is the persistent scene, which listing and unloading
 * pass over and which Quit retires last. A scene is built in full before the life cycle enters it,
 * and is retired by the life cycle before it is destroyed.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

// Cleared only at the end of the destructor, so Current still works while scenes and systems are
// torn down.
World* currentWorld = nullptr;

// Visits the active objects below a parent in file order, until the visitor returns true.
template <class Visitor>
Object* FindActive(const Object& parent, const Visitor& visit) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        // An object is tested before its children, and an inactive one hides everything below it.
        if (Object* found = visit(*child) ? child.get() : FindActive(*child, visit)) {
            return found;
        }
    }
    return nullptr;
}

template <class Visitor>
Object* FindActive(const std::vector<std::unique_ptr<Scene>>& scenes, const Visitor& visit) {
    for (const auto& scene : scenes) {
        if (Object* found = FindActive(scene->Holder(), visit)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

World::World(const WorldSetup& setup) : _data(setup.dataRoot), _lifeCycle(std::make_unique<LifeCycle>()) {
    if (currentWorld) {
        throw std::logic_error("there is a world already");
    }
    currentWorld = this;
    Time::Drive::Reset(setup.wallStart);
    Random::Seed(setup.seed);
    // Must stay first in the list: PersistentScene takes the front, while Scenes and FindScene
    // start at the second entry.
    _lifeCycle->Enter(_scenes.emplace_back(std::make_unique<Scene>("Persistent"))->Holder());
}

World::~World() {
    Quit();
    _scheduler.Clear();
    _scenes.clear();
    _templates.clear();
    // Newest first, so a system outlives those made after it. Its slot is emptied before it is
    // destroyed, so Use cannot hand out a system that is going; one made meanwhile is picked up by
    // this loop.
    while (!_systems.empty()) {
        const auto last = std::move(_systems.back());
        _systems.pop_back();
        std::ranges::replace(_systemSlots, last.get(), static_cast<System*>(nullptr));
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) {
        throw std::logic_error("there is no world");
    }
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::RunFrame(const std::function<void()>& draw) {
    Time::Drive::BeginFrame();
    FinishSceneRequests();
    RunSystems(Phase::Input);
    RunSystems(Phase::Pointers);
    _lifeCycle->RunFirstFrames();

    // Runs as often as steps are due, which can be not at all or several times in one frame.
    while (Time::Drive::NextStep()) {
        _lifeCycle->RunEachPhysicsStep();
        RunSystems(Phase::PhysicsStep);
        _scheduler.Resume(Scheduler::Moment::PhysicsStep);
    }

    _lifeCycle->RunEachFrame();
    _scheduler.Resume(Scheduler::Moment::Frame);
    _scheduler.MakeDueCalls();
    // Gives objects made by the frame's code, routines and delayed calls their first frame before
    // the graphs run; the next call does so for those the graphs made.
    _lifeCycle->RunFirstFrames();
    RunSystems(Phase::Graphs);

    _lifeCycle->RunFirstFrames();
    RunSystems(Phase::Animation);
    _lifeCycle->RunAfterFrame();
    RunSystems(Phase::Layout);
    if (draw) {
        draw();
    }

    _scheduler.Resume(Scheduler::Moment::EndOfFrame);
    _lifeCycle->DestroyDoomed();
    RunSystems(Phase::EndOfFrame);
}

void World::SetFocused(bool focused) {
    // The exchange yields the old value, so repeating the same state tells nobody. FindAll skips
    // inactive objects, so their components are not told.
    if (std::exchange(_focused, focused) != focused) {
        for (Component* component : FindAll<Component>()) {
            LifeCycle::TellFocus(*component, focused);
        }
    }
}

void World::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) != inBackground) {
        for (Component* component : FindAll<Component>()) {
            LifeCycle::TellBackground(*component, inBackground);
        }
    }
}

void World::Quit() {
    // Set before anything is told, so a component that calls Quit in response, or the destructor
    // later, returns here.
    if (std::exchange(_quitting, true)) {
        return;
    }
    for (Component* component : FindAll<Component>()) {
        LifeCycle::TellQuitting(*component);
    }
    const auto scenes = Scenes();
    Unload({scenes.begin(), scenes.end()});
    // The persistent scene is retired after the others, so its objects are still there while those
    // go. The scene itself stays in the list, which must not become empty.
    _lifeCycle->Retire({&PersistentScene().Holder()});
    RunSystems(Phase::EndOfFrame);
}

// The count is shared by all worlds of the process, so each type keeps its slot number when a
// later world is made.
size_t World::NextSystemSlot() {
    static size_t count = 0;
    return count++;
}

System& World::AddSystem(size_t slot, std::unique_ptr<System> system) {
    // Slots may be first used out of order: slot 5 in a new world makes six entries, with 0 to 4
    // null until their types are used. The max keeps a low slot from cutting off higher ones.
    _systemSlots.resize(std::max(_systemSlots.size(), slot + 1));
    _systemSlots[slot] = system.get();
    return *_systems.emplace_back(std::move(system));
}

void World::RunSystems(Phase phase) {
    // Counts by index because Run may use a new system and grow the list, which would invalidate
    // iterators. The new system then still runs in this phase.
    for (size_t i = 0; i < _systems.size(); ++i) {
        System& system = *_systems[i];
        Log::Guarded(&system, [&] { system.Run(phase); });
    }
}

SceneOperation World::LoadScene(std::string name, LoadMode mode) {
    // It is loaded at the start of the next frame; its files can be parsed meanwhile.
    ReadAhead(name);
    // The returned operation shares its flag with the queued one, which is how the caller sees it
    // done.
    return _requests.emplace_back(SceneRequest{.load = std::move(name), .mode = mode}).operation;
}

void World::ReadAhead(std::string_view sceneName) {
    if (const auto file = _data.FindScene(sceneName)) {
        _data.ReadAhead(*file, kSceneEnding);
    }
}

// Joins the last request if that is an unload, so the order against loads is kept: unload A,
// unload B, load C, unload D become three requests, A with B, then C, then D. A scene not found is
// queued as null, which Unload passes over, so its operation still gets done.
SceneOperation World::UnloadScene(std::string_view name) {
    Scene* scene = FindScene(name);
    if (!scene) {
        Log::Error("The scene '{}' cannot be unloaded: it is not loaded.", name);
    }
    // Scenes that are asked to go together go in one sweep, in which each can still reach the others.
    if (_requests.empty() || _requests.back().unload.empty()) {
        _requests.emplace_back();
    }
    _requests.back().unload.emplace_back(scene);
    return _requests.back().operation;
}

void World::FinishSceneRequests() {
    _loadedThisFrame = false;
    // Takes the whole queue first; what is requested while these are carried out waits for the
    // next frame.
    for (const SceneRequest& request : std::exchange(_requests, {})) {
        if (!request.unload.empty()) {
            Unload(request.unload);
        } else if (!_data.FindScene(request.load)) {
            Log::Error("There is no scene '{}'.", request.load);
        } else {
            if (request.mode == LoadMode::Single) {
                const auto others = Scenes();
                Unload({others.begin(), others.end()});
            }
            // Set before Load, so code that the load runs already sees it.
            _loadedThisFrame = true;
            Log::Guarded(nullptr, [&] { Load(request.load); });
        }
        *request.operation._done = true;
    }
}

void World::Load(const std::string& name) {
    const DataNode& file = _data.Document(*_data.FindScene(name), kSceneEnding);
    // Built outside the list, so a fault in the data leaves the loaded scenes as they were.
    auto built = std::make_unique<Scene>(file.Require("name").Text());
    ObjectBuilder(_data, false).BuildScene(built->Holder(), file);
    Scene& scene = *_scenes.emplace_back(std::move(built));
    _lifeCycle->Enter(scene.Holder());
    SceneLoaded.Raise(scene);
}

void World::Unload(const std::vector<Ref<Scene>>& scenes) {
    std::vector<std::unique_ptr<Scene>> going;
    std::vector<Object*> holders;
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : scenes) {
        // A null, already unloaded or repeated scene is not found here and is skipped.
        const auto at = std::ranges::find(_scenes, scene.Get(), &std::unique_ptr<Scene>::get);
        if (at != _scenes.end()) {
            holders.push_back(&scene->Holder());
            names.push_back(scene->Name());
            going.push_back(std::move(*at));
            // From here searches no longer find the scene, but going keeps it alive until Retire
            // is through. Its name was copied because SceneUnloaded is raised after it is
            // destroyed.
            _scenes.erase(at);
        }
    }
    _lifeCycle->Retire(holders);
    going.clear();
    for (const std::string& name : names) {
        SceneUnloaded.Raise(name);
    }
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes;
    std::transform(_scenes.begin() + 1, _scenes.end(), std::back_inserter(scenes),
                   [](auto& each) { return each.get(); });
    return scenes;
}

Scene* World::FindScene(std::string_view name) const {
    const auto at = std::ranges::find(_scenes.begin() + 1, _scenes.end(), name, &Scene::Name);
    return at == _scenes.end() ? nullptr : at->get();
}

Scene& World::ActiveScene() {
    // The scene that was set counts only while its holder is active; otherwise the oldest loaded
    // one serves, or the persistent one if there is no other.
    if (_activeScene && _activeScene->Holder().IsActive()) {
        return *_activeScene;
    }
    return *_scenes[_scenes.size() > 1 ? 1 : 0];
}

Object* World::FindByName(std::string_view name) const {
    return FindActive(_scenes, [name](const Object& object) { return object.Name() == name; });
}

Object* World::FindByTag(std::string_view tag) const {
    return FindActive(_scenes, [tag](const Object& object) { return object.Tag() == tag; });
}

std::vector<Object*> World::FindAllByTag(std::string_view tag) const {
    auto objects = ActiveObjects();
    std::erase_if(objects, [tag](const Object* object) { return object->Tag() != tag; });
    return objects;
}

std::vector<Object*> World::ActiveObjects() const {
    std::vector<Object*> objects;
    // A visitor that never returns true turns the search into a walk over all active objects.
    FindActive(_scenes, [&](Object& object) {
        objects.push_back(&object);
        return false;
    });
    return objects;
}

void World::Broadcast(std::string_view message, const Value& argument) {
    // The list is taken before the first message, so objects that a receiver creates or activates
    // do not get this one.
    for (Object* object : ActiveObjects()) {
        object->Send(message, argument);
    }
}

// "props/crate" is kept under its full name, while its object is called "crate". A template that
// names itself while being read gets the unfinished object back instead of reading without end.
Object& World::Template(std::string_view name) {
    if (const auto known = _templates.find(name); known != _templates.end()) {
        return *known->second;
    }
    // It is listed before it is read, as it may name itself.
    const std::string shortName(name.substr(name.rfind('/') + 1));
    const auto entry = _templates.emplace(name, std::make_unique<Object>(shortName)).first;
    try {
        ObjectBuilder(_data, _checkingData).BuildTemplate(*entry->second, _data.Document(name, kTemplateEnding));
    } catch (...) {
        // Otherwise the next request would find a half-built template and take it for a good one.
        _templates.erase(entry);
        throw;
    }
    return *entry->second;
}

std::vector<std::string> World::CheckData() {
    std::vector<std::string> faults;
    const auto check = [&](const auto& build) {
        try {
            build();
        } catch (const DataError& error) {
            // A faulty template is read again for each file that uses it, so the same message can
            // come up many times; it is listed once.
            if (std::ranges::find(faults, error.what()) == faults.end()) {
                faults.emplace_back(error.what());
            }
        }
    };
    // Makes Template build in checking mode too, also for templates that scene files pull in.
    _checkingData = true;
    for (const std::string& name : _data.List(kTemplateEnding)) {
        check([&] { Template(name); });
    }
    for (const std::string& name : _data.List(kSceneEnding)) {
        check([&] {
            const DataNode& file = _data.Document(name, kSceneEnding);
            Scene scene(file.Require("name").Text());
            // Also catches two files that give the same scene name, since the name can lead to
            // only one of them.
            if (_data.FindScene(scene.Name()) != name) {
                file.Fail("the scene's name does not lead to this file");
            }
            ObjectBuilder(_data, true).BuildScene(scene.Holder(), file);
        });
    }
    _checkingData = false;
    return faults;
}

Object& Instantiate(const Object& original, Object* parent, const std::function<void(Object&)>& prepare) {
    World& world = World::Current();
    Object& copy = ObjectBuilder::Copy(original, parent ? *parent : world.ActiveScene().Holder());
    if (prepare) {
        prepare(copy);
    }
    world.GetLifeCycle().Enter(copy);
    return copy;
}

Object& CreateObject(std::string name) {
    return World::Current().ActiveScene().AddRoot(std::move(name));
}

Object& CreatePersistentObject(std::string name) {
    return World::Current().PersistentScene().AddRoot(std::move(name));
}

}  // namespace Engine
