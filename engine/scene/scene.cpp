/*
 * Makes a scene and points its holder back at it, so the scene must stay at the address where it
 * was made.
 */
#include "engine/scene/scene.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {
    _holder._scene = this;
}

}  // namespace Engine
