/*
 * Shows a number or a word that drifts, on popups reused from a pool. SpawnFrom() takes a popup,
 * Show() places it and starts its animation, and AlignToView() gives it a camera to stay within.
 * EachPhysicsStep() then drifts the popup's own object, while placing and aligning move the root.
 * AlignToView() has to follow the spawn, because OnSpawned() forgets the camera.
 */
#include "games/framework/effects/floating_combat_text.h"

#include "engine/animation/animator.h"
#include "engine/render/text_renderer.h"

namespace ZorvikVune::Games {
namespace {

constexpr float kStillUnitsPerSecond = 0.01f;

// How far from the middle a popup may reach, as a part of the camera's orthographic size.
constexpr float kOffscreenSizeFudge = 0.45f;

std::string TextOf(const ValuePublisher& publisher) {
    // The argument of `value_or` is worked out first, so PublishInt() is called even when there is
    // a text.
    return publisher.PublishString().value_or(std::to_string(publisher.PublishInt()));
}

}  // namespace

REGISTER_COMPONENT(FloatingCombatText);

void FloatingCombatText::Describe(Engine::Schema<FloatingCombatText>& schema) {
    schema.Base<Pausable>()
        .Field("animSpeed", &FloatingCombatText::_animSpeed)
        .Field("driftVelocityX", &FloatingCombatText::_driftVelocityX)
        .Field("driftVelocityY", &FloatingCombatText::_driftVelocityY)
        .Field("rootObject", &FloatingCombatText::_rootObject)
        .Field("spawnLayerName", &FloatingCombatText::_spawnLayerName)
        .Field("despawnLayerName", &FloatingCombatText::_despawnLayerName)
        .Operation("ShowValue", &FloatingCombatText::ShowOwnValue)
        .Operation("ShowString", &FloatingCombatText::ShowString);
}

FloatingCombatText* FloatingCombatText::SpawnFrom(ComponentPool* pool) {
    const PoolEntity* entity = pool ? pool->Spawn(true) : nullptr;
    // Inactive children are searched too, so the popup is found even if its object is switched
    // off.
    return entity ? entity->GetObject().GetInChildren<FloatingCombatText>(Engine::Inactive::Include) : nullptr;
}

void FloatingCombatText::SetDriftVelocity(Engine::Vec2 velocity) {
    _driftVelocityX = velocity.x;
    _driftVelocityY = velocity.y;
}

void FloatingCombatText::ShowValue(int value) {
    ShowString(std::to_string(value));
}

void FloatingCombatText::ShowString(std::string text) {
    if (auto* label = Owner().Get<Engine::TextRenderer>()) {
        label->SetText(std::move(text));
    }
    if (auto* animator = Owner().Get<Engine::Animator>()) {
        animator->Play("FloatingCombatText");
    }
}

void FloatingCombatText::Show(const ValuePublisher& publisher) {
    SetWorldPosition(publisher.Location());
    // An integer publisher shows its number even if it also has a text; a string one without a
    // text falls back to the number in TextOf().
    if (publisher.PublishType() == PublishKind::String) {
        ShowString(TextOf(publisher));
    } else {
        ShowValue(publisher.PublishInt());
    }
}

void FloatingCombatText::AlignToView(Engine::Camera& camera) {
    // Kept before the early return, so the alignment takes hold later if the sideways drift falls
    // below the threshold.
    _camera = camera;
    const auto* renderer = Owner().Get<Engine::Renderer>();
    if (!renderer || std::abs(_driftVelocityX) >= kStillUnitsPerSecond) {
        return;
    }
    const Engine::Box bounds = renderer->Bounds();
    const float limit = kOffscreenSizeFudge * camera.OrthographicSize();
    const float halfWidth = bounds.Size().x / 2;
    if (bounds.min.x < -limit || bounds.max.x > limit) {
        // With an orthographic size of 10 the limit is 4.5: a popup 2 wide that spans -5.5 to -3.5
        // goes to x = 1 - 4.5 = -3.5 and then spans -4.5 to -2.5. This takes the popup to be
        // centred on its root, and the view on x = 0. One that sticks out on both sides is aligned
        // by its left edge.
        const float x = bounds.min.x < -limit ? halfWidth - limit : limit - halfWidth;
        Root().SetPosition2D({x, Root().Position().y});
    }
}

// A popup that ran out during a pause has missed the resume, and one that is used again has drifted off its root.
void FloatingCombatText::OnSpawned() {
    LayerObject().SetLayer(Engine::Layer::Named(_spawnLayerName));
    SetAnimatorSpeed(Paused() ? 0 : _animSpeed);
    _camera = nullptr;
    // Where the popup is its own root, the reset would move the root itself to its parent's
    // origin.
    if (&Root() != &Owner()) {
        Owner().SetLocalPosition2D({0, 0});
    }
}

void FloatingCombatText::OnDespawned() {
    LayerObject().SetLayer(Engine::Layer::Named(_despawnLayerName));
}

void FloatingCombatText::OnPauseGame() {
    SetAnimatorSpeed(0);
}

void FloatingCombatText::OnResumeGame() {
    SetAnimatorSpeed(_animSpeed);
}

void FloatingCombatText::EachPhysicsStep() {
    const Engine::Vec2 drift = Engine::Vec2(_driftVelocityX, _driftVelocityY) * Engine::Time::Delta();
    // The depth becomes 0 at each step, whatever z the popup was placed at.
    Owner().SetPosition({Owner().Position2D() + drift, 0});
    if (_camera) {
        AlignToView(*_camera);
    }
}

void FloatingCombatText::ShowOwnValue() {
    // Unlike Show(), this prefers the text whatever PublishType() says, and leaves the popup where
    // it is.
    const auto* publisher = Owner().Get<ValuePublisher>();
    ShowString(publisher ? TextOf(*publisher) : "0");
}

void FloatingCombatText::SetAnimatorSpeed(float speed) {
    if (auto* animator = Owner().Get<Engine::Animator>()) {
        animator->SetSpeed(speed);
    }
}

}  // namespace ZorvikVune::Games
