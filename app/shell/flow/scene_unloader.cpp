#include "engine/scene/world.h"

namespace ZorvikVune::Utilities {

// Unloads its own scene, in the frame after it is asked to.
class SceneUnloader final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SceneUnloader>& schema) { schema.Operation("Unload", &SceneUnloader::Unload); }

    void Unload() { _unloadScene = true; }

private:
    void EachFrame() override {
        if (std::exchange(_unloadScene, false)) {
            Engine::World::Current().UnloadScene(Owner().GetScene()->Name());
        }
    }

    bool _unloadScene = false;
};

REGISTER_COMPONENT(SceneUnloader);

}  // namespace ZorvikVune::Utilities
