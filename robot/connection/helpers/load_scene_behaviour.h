#pragma once

#include "engine/scene/world.h"

namespace Engine {
ENUM_NAMES(LoadMode, Additive, Single);
}

namespace ZorvikRam {

// Loads a scene, two frames at the soonest after it is enabled or asked to.
class LoadSceneBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LoadSceneBehaviour>& schema);

    void LoadScene();
    bool IsSceneLoaded() const;
    const std::string& SceneName() const { return _sceneName; }
    void SetSceneName(std::string name) { _sceneName = std::move(name); }

    Engine::Event<> SceneLoaded;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void HandleSceneLoaded(Engine::Scene& scene);
    Engine::Routine Load();
    void ForgetLoad();

    std::string _sceneName;
    Engine::LoadMode _loadMode = Engine::LoadMode::Additive;
    bool _allowDuplicateLoads = false;
    bool _loadSceneOnEnable = true;
    float _loadSceneDelaySeconds = 0;
    Engine::WiredEvent<> _onSceneLoaded;

    // Held, also past the routine's end, until the scene has loaded.
    std::optional<Engine::RoutineHandle> _load;
};

}  // namespace ZorvikRam
