/*
 * Keeps the camera and the limbo layer that the rest of the shooter reaches through free
 * functions. SetContext must run before the view functions, since they use the camera without a
 * check; the game manager calls it when it is created.
 */
#include "games/shooter/context.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace VozarIzudo {
namespace {

constexpr float kTargetAspectRatio = 9.0f / 16;

Ref<Engine::Camera> gameCamera;
Engine::Layer limboLayer;

}  // namespace

void SetContext(Engine::Camera& camera) {
    gameCamera = camera;
    limboLayer = Engine::Layer::Named("Limbo");
}

Engine::Camera& GameCamera() {
    return *gameCamera;
}

Vec2 ViewportToWorld(Vec2 point) {
    return gameCamera->ViewportToWorld({point, 0});
}

Vec2 WorldToViewport(Vec2 point) {
    return gameCamera->WorldToViewport({point, 0});
}

float ViewReach() {
    // An orthographic size of 5 at an aspect of 9/16 gives 5 / 0.5625 / 2, about 4.44.
    return gameCamera->OrthographicSize() / gameCamera->Aspect() / 2;
}

float CollisionScaleFactor() {
    // A 3:4 screen gives the root of 0.75 / 0.5625, about 1.15.
    return std::sqrt(Engine::kScreenWidth / Engine::kScreenHeight / kTargetAspectRatio);
}

bool InLimbo(const Object& object) {
    return object.GetLayer() == limboLayer;
}

void SendToLimbo(Object& object) {
    object.SetLayer(limboLayer);
}

void SetLayer(Object& object, std::string_view layerName) {
    object.SetLayer(Engine::Layer::Named(layerName));
}

bool IsDrawn(const Object& object) {
    const auto* renderer = object.Get<Engine::Renderer>();
    // An object without a renderer of its own counts as not drawn, even if its children have one.
    return renderer && renderer->IsVisibleTo(*gameCamera);
}

bool TagContains(const Object& object, std::string_view part) {
    return Engine::Contains(Engine::ToLower(object.Tag()), part);
}

}  // namespace VozarIzudo
