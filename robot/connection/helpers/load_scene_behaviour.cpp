/*
 * Loads a named scene after a delay and tells listeners when it has arrived. Enabling subscribes
 * to the world's notices before any load begins, LoadScene starts the waiting routine, and the
 * world's notice ends the request. The held handle marks a request as pending, and disabling the
 * component drops it.
 */
#include "robot/connection/helpers/load_scene_behaviour.h"

#include "robot/connection/helpers/wait_min_frames.h"

namespace ZorvikRam {

REGISTER_COMPONENT(LoadSceneBehaviour);

void LoadSceneBehaviour::Describe(Engine::Schema<LoadSceneBehaviour>& schema) {
    schema.Field("sceneName", &LoadSceneBehaviour::_sceneName)
        .Field("loadMode", &LoadSceneBehaviour::_loadMode)
        .Field("allowDuplicateLoads", &LoadSceneBehaviour::_allowDuplicateLoads)
        .Field("loadSceneOnEnable", &LoadSceneBehaviour::_loadSceneOnEnable)
        .Field("loadSceneDelaySeconds", &LoadSceneBehaviour::_loadSceneDelaySeconds)
        .Field("onSceneLoaded", &LoadSceneBehaviour::_onSceneLoaded)
        .Operation("LoadScene", &LoadSceneBehaviour::LoadScene);
}

void LoadSceneBehaviour::LoadScene() {
    // The handle outlives the routine, so a repeated call is also ignored between the end of the
    // wait and the scene's arrival.
    if (!_load || _allowDuplicateLoads) {
        _load = StartRoutine(Load());
    }
}

bool LoadSceneBehaviour::IsSceneLoaded() const {
    return Engine::World::Current().FindScene(_sceneName) != nullptr;
}

void LoadSceneBehaviour::WhenEnabled() {
    Engine::World::Current().SceneLoaded.Subscribe(this, &LoadSceneBehaviour::HandleSceneLoaded);
    if (_loadSceneOnEnable) {
        LoadScene();
    }
}

void LoadSceneBehaviour::WhenDisabled() {
    Engine::World::Current().SceneLoaded.UnsubscribeAll(this);
    ForgetLoad();
}

void LoadSceneBehaviour::HandleSceneLoaded(Engine::Scene& scene) {
    // The world reports every scene, whoever loaded it, so a match need not come from this
    // component's own request.
    if (scene.Name() != _sceneName) {
        return;
    }
    Engine::Log::Info("Scene loaded: {}", _sceneName);
    SceneLoaded.Raise();
    _onSceneLoaded.Invoke();
    // Looks again because the listeners just called can change the scene name or the loaded
    // scenes.
    if (IsSceneLoaded()) {
        ForgetLoad();
    }
}

Engine::Routine LoadSceneBehaviour::Load() {
    co_await WaitMinFrames(_loadSceneDelaySeconds, 2, false);
    Engine::Log::Info("Loading scene {}", _sceneName);
    // Checked after the wait, as the scene may have been loaded by other code meanwhile.
    if (_allowDuplicateLoads || !IsSceneLoaded()) {
        Engine::World::Current().LoadScene(_sceneName, _loadMode);
    }
}

void LoadSceneBehaviour::ForgetLoad() {
    if (const auto load = std::exchange(_load, std::nullopt)) {
        load->Stop();
    }
}

}  // namespace ZorvikRam
