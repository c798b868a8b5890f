/*
 * Settles on one core object and offers a component that keeps its owner across scene changes. The
 * choice goes from an instance already held, to the one wired in data, to one found by name, to a
 * fresh copy of the prefab.
 */
#include "engine/scene/world.h"

namespace ZorvikVune::AppStart {

// Sees to it that there is one core object, whichever scene is the first.
class AutoLoadCoreAppBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoLoadCoreAppBehaviour>& schema) {
        schema.Field("coreAppPrefab", &AutoLoadCoreAppBehaviour::_coreAppPrefab)
            .Field("defaultCoreApp", &AutoLoadCoreAppBehaviour::_defaultCoreApp);
    }

private:
    static constexpr char kName[] = "CoreApp";

    void WhenCreated() override {
        if (_coreAppInstance) {
            return;
        }
        if (_defaultCoreApp) {
            Engine::Log::Info("Initializing with default CoreApp");
            _coreAppInstance = _defaultCoreApp;
            return;
        }
        Engine::Log::Info("No default CoreApp found, searching the scene.");
        _coreAppInstance = Engine::World::Current().FindByName(kName);
        if (_coreAppInstance) {
            Engine::Log::Info("Using CoreApp found in the scene.");
            return;
        }
        Engine::Log::Info("Unable to find CoreApp in the scene, creating new CoreApp.");
        // The prefab is needed only on this last path. The copy gets the name that the search
        // above looks for.
        _coreAppInstance =
            Engine::Instantiate(*_coreAppPrefab, nullptr, [](Engine::Object& copy) { copy.SetName(kName); });
    }

    // Static, so the first component to be created decides and later ones find the choice made.
    static inline Engine::Ref<Engine::Object> _coreAppInstance;

    Engine::Ref<Engine::Object> _coreAppPrefab;
    Engine::Ref<Engine::Object> _defaultCoreApp;
};

// Makes its object outlive every scene.
class PersistThroughSceneLoad final : public Engine::Component {
    void FirstFrame() override { Owner().MoveToScene(Engine::World::Current().PersistentScene()); }
};

REGISTER_COMPONENT(AutoLoadCoreAppBehaviour);
REGISTER_COMPONENT(PersistThroughSceneLoad);

}  // namespace ZorvikVune::AppStart
