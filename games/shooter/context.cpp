#include "games/shooter/context.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/localization.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace VozarIzudo {
namespace {

constexpr float kTargetAspectRatio = 9.0f / 16;

Ref<Switchboard> switchboard;
Ref<Engine::Camera> gameCamera;
Engine::Layer limboLayer;

}  // namespace

void SetContext(Switchboard& bus, Engine::Camera& camera) {
    switchboard = bus;
    gameCamera = camera;
    limboLayer = Engine::Layer::Named("Limbo");
}

void Broadcast(std::string_view message, const Engine::Value& payload) {
    if (switchboard) {
        switchboard->Broadcast(message, payload);
    }
}

void ListenFor(std::string_view message, const Switchboard::GenericHandler& handler) {
    if (switchboard) {
        switchboard->ListenFor(message, handler);
    }
}

void UnlistenFor(std::string_view message, const Switchboard::GenericHandler& handler) {
    if (switchboard) {
        switchboard->UnlistenFor(message, handler);
    }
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
    return gameCamera->OrthographicSize() / gameCamera->Aspect() / 2;
}

float CollisionScaleFactor() {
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
    return renderer && renderer->IsVisibleTo(*gameCamera);
}

bool TagContains(const Object& object, std::string_view part) {
    return Engine::Contains(Engine::ToLower(object.Tag()), part);
}

void TurnToward(Object& object, Vec2 direction, float maxDegrees) {
    const float wanted = -Engine::HeadingOf(direction);
    Turn(object, Engine::Clamp(Engine::DeltaAngle(object.Angle(), wanted), -maxDegrees, maxDegrees));
}

void Turn(Object& object, float degrees) {
    object.SetRotation(glm::normalize(Engine::AngleAxis(degrees, Engine::kForward) * object.Rotation()));
}

void Move(Object& object, Vec2 offset) {
    object.SetPosition(object.Position() + Vec3(offset, 0));
}

void PlaySound(const Sounds& sounds, const Object& source) {
    if (!sounds.empty()) {
        Engine::PostSound(Engine::Random::Pick(sounds), source);
    }
}

std::string Localize(std::string_view key) {
    return Engine::Use<Engine::Localization>().Localize(key);
}

}  // namespace VozarIzudo
