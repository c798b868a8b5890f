#include "games/shooter/actors/contracts.h"

#include "engine/render/renderer.h"

namespace VozarIzudo {
namespace {

// The way out of the view, for each SpawnInStrategy.
const std::array<Vec2, 5> kOutward{{{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

}  // namespace

void BasicImpacter::TakeDamageFrom(const Engine::Collider2D& other) {
    if (const auto* impacter = other.Owner().Get<BasicImpacter>()) {
        TakeDamage(impacter->GetDamageInflicted());
    }
}

// Toward the sides it is pulled into the view by its own size, and toward the top and bottom pushed out of it.
void SpawnedEntity::SetSpawnPosition(Vec2 viewportPoint, SpawnInStrategy strategy) {
    Object& object = dynamic_cast<Engine::Component&>(*this).Owner();
    const auto* renderer = object.Get<Engine::Renderer>();
    const Vec2 size = renderer ? renderer->Bounds().Size() : Vec2(0);
    const Vec2 point = glm::clamp(viewportPoint, 0.0f, 1.0f);
    const Vec2 shift = Vec2(0.5f - point.x, point.y - 0.5f) + kOutward[static_cast<size_t>(strategy)] / 2.0f;
    object.SetPosition({ViewportToWorld(point) + size * shift, 0});
}

}  // namespace VozarIzudo
