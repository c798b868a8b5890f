/*
 * Runs a tutorial target from its placement to the moment it is reached. Setup stores the request
 * and parks the goal out of view, the next EachFrame moves it to its corner or the centre, and the
 * physics steps animate it. A matching trigger contact disarms the goal and calls back, but does
 * not hide it.
 */
#include "games/framework/tutorial_goal.h"

#include "engine/core/text.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"

namespace Zorvik {
namespace {

constexpr float kSpinDegreesPerSecond = 180;
constexpr float kScaleAmplitude = 0.1f;
// The visible part of the viewport runs from 0 to 1 on both axes, so this point lies outside it,
// beyond the upper left.
const Engine::Vec3 kParkingViewportPoint{-2, 2, 0};

}  // namespace

REGISTER_COMPONENT(TutorialGoal);

void TutorialGoal::Describe(Engine::Schema<TutorialGoal>& schema) {
    schema.Field("scriptAnimation", &TutorialGoal::_scriptAnimation);
}

void TutorialGoal::Setup(std::string triggerTag, Location location, Engine::Camera* gameCamera, float worldZ,
                         GoalReachedCallback callback) {
    _triggerTag = std::move(triggerTag);
    _location = location;
    _gameCamera = gameCamera;
    _goalReachedCallback = std::move(callback);
    _wantsSetup = true;
    if (location == Location::CurrentLocation) {
        return;
    }
    _worldZ = worldZ;
    if (gameCamera) {
        Owner().SetPosition(gameCamera->ViewportToWorld(kParkingViewportPoint));
    }
}

void TutorialGoal::Hide() {
    if (Parent()) {
        ReturnToPool();
    } else if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetEnabled(false);
        Owner().SetActive(false);
    }
}

void TutorialGoal::EachFrame() {
    if (!std::exchange(_wantsSetup, false)) {
        return;
    }
    const auto* renderer = Owner().Get<Engine::Renderer>();
    if (_gameCamera && renderer && _location != Location::CurrentLocation) {
        const Engine::Vec3 point = _gameCamera->ViewportToWorld({ViewportPoint(renderer->Bounds().Size()), 0});
        Owner().SetPosition({point.x, point.y, _worldZ});
    }
}

void TutorialGoal::EachPhysicsStep() {
    if (!_scriptAnimation) {
        return;
    }
    const float turn = kSpinDegreesPerSecond * Engine::Time::Delta();
    // With the turn on the left, the goal spins about the world's forward axis; a step of 0.02
    // seconds turns it by 3.6 degrees.
    Owner().SetRotation(Engine::AngleAxis(turn, Engine::kForward) * Owner().Rotation());
    const auto pulse = static_cast<float>(std::cos(std::numbers::pi * Engine::Time::Now()));
    const float scale = 1 - kScaleAmplitude + 2 * kScaleAmplitude * pulse;
    Owner().SetLocalScale({scale, scale, 0});
}

void TutorialGoal::WhenTriggerEntered(Engine::Collider2D& other) {
    // Tags match in part and without regard to case, so "player" fits "PlayerBall". The empty tag
    // means disarmed and is ruled out first, since every tag contains it.
    if (!_triggerTag.empty() && _goalReachedCallback &&
        Engine::Contains(Engine::ToLower(other.Owner().Tag()), Engine::ToLower(_triggerTag))) {
        _triggerTag.clear();  // First, so that the callback can set the goal up again.
        // A copy is called, since a Setup inside the callback replaces the member while the call
        // is still running.
        const GoalReachedCallback callback = _goalReachedCallback;
        callback(*this);
    }
}

// Needs a camera and has no case for CurrentLocation; EachFrame checks both before it calls this.
Engine::Vec2 TutorialGoal::ViewportPoint(Engine::Vec2 size) const {
    if (_location == Location::Center) {
        return {0.5f, 0.5f};
    }
    const float extent = _gameCamera->OrthographicSize();
    const Engine::Vec2 margin = size / Engine::Vec2(extent, extent / _gameCamera->Aspect()) / 2.0f;
    const bool left = _location == Location::TopLeft || _location == Location::BottomLeft;
    const bool top = _location == Location::TopLeft || _location == Location::TopRight;
    return {left ? margin.x : 1 - margin.x, top ? 1 - margin.y : margin.y};
}

}  // namespace Zorvik
