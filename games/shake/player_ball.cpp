/*
 * Turns the robot's shakes into a launch or a change of colour, and keeps the aiming arrow on the
 * board. Starting a level or settling on a magnet arms the launch; the launch disarms it, and
 * later shakes toggle the colour until a magnet arms it again. The base ball does the moving and
 * colouring.
 */
#include "games/shake/player_ball.h"

#include "app/robot/sensors/hub_controller.h"
#include "engine/render/boxes.h"
#include "engine/scene/world.h"
#include "games/shake/colors.h"
#include "games/shake/messages.h"

namespace shakedown {
namespace {

// World units kept between the arrow's head and the board's edge.
constexpr float kArrowMargin = 0.3f;

}  // namespace

using ZorvikVune::RamExtensions::HubController;

REGISTER_COMPONENT(ShakeDownPlayerBall);

void ShakeDownPlayerBall::Describe(Engine::Schema<ShakeDownPlayerBall>& schema) {
    schema.Base<ShakeDownBasicBall>().Field("shakeWaitDuration", &ShakeDownPlayerBall::_shakeWaitDuration);
}

void ShakeDownPlayerBall::WhenCreated() {
    for (const auto& child : Owner().Children()) {
        // The first child with a renderer is taken for the arrow, so the order of the children
        // matters.
        if (!_directionArrow) {
            _directionArrow = child->Get<Engine::Renderer>();
        }
    }
    if (_directionArrow) {
        _arrowScale = _directionArrow->Owner().LocalScale();
    }
    ShakeDownBasicBall::WhenCreated();
}

void ShakeDownPlayerBall::AfterFrame() {
    FitArrowOnBoard();
}

// Aimed toward a near edge, the arrow is shorter, so that all of it stays on the board.
void ShakeDownPlayerBall::FitArrowOnBoard() {
    if (!_board) {
        Engine::Object* board = Engine::World::Current().FindByName("Board");
        Engine::Object* field = board ? board->Find("Field") : nullptr;
        _board = field ? field->Get<Engine::Renderer>() : nullptr;
    }
    if (!_directionArrow || !_directionArrow->IsEnabled() || !_board) {
        return;
    }
    Engine::Object& arrow = _directionArrow->Owner();
    // Back to full size before measuring, or each frame would shrink the arrow that the last one
    // had already shrunk.
    arrow.SetLocalScale(_arrowScale);
    const Engine::Box board = _board->Bounds();
    const Engine::Vec2 from = Owner().Position2D();
    const Engine::Vec2 up = Engine::Vec2(arrow.Up());
    // How far the arrow reaches from the ball along its own direction; the small minimum keeps the
    // divisions below from dividing by zero.
    float length = 0.001f;
    for (const Engine::Vec2& corner : Engine::CornersOf(_directionArrow->Bounds())) {
        length = std::max(length, glm::dot(corner - from, up));
    }
    // The tighter axis decides. With the ball at x = 3, the edge at 5 and an arrow of length 2
    // pointing along x, (5 - 0.3 - 3) / 2 gives 0.85 of full size. A ball within the margin gives
    // a negative value, which is clamped to 0.
    float fits = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (up[axis] > 0) {
            fits = std::min(fits, (board.max[axis] - kArrowMargin - from[axis]) / (up[axis] * length));
        } else if (up[axis] < 0) {
            fits = std::min(fits, (board.min[axis] + kArrowMargin - from[axis]) / (up[axis] * length));
        }
    }
    arrow.SetLocalScale(_arrowScale * Engine::Vec3(1, std::clamp(fits, 0.0f, 1.0f), 1));
}

void ShakeDownPlayerBall::OnStartLevel() {
    ShakeDownBasicBall::OnStartLevel();
    _isFirstShake = true;
    _isWhite = true;
    const auto* hub = Owner().Get<HubController>();
    ShowArrow(hub && hub->AllowRotation());
}

void ShakeDownPlayerBall::EachPhysicsStep() {
    if (!IsFrozen()) {
        ShakeDownBasicBall::EachPhysicsStep();
        // The wait stands still while the ball is frozen.
        _shakeTimer -= Engine::Time::Delta();
    }
}

void ShakeDownPlayerBall::Shake() {
    if (IsFrozen() || _shakeTimer > 0) {
        return;
    }
    if (_isFirstShake) {
        LaunchBall();
    } else {
        ToggleState();
    }
    // Only a shake that acts restarts the wait, so one that goes on for longer than the wait acts
    // again.
    _shakeTimer = _shakeWaitDuration;
}

void ShakeDownPlayerBall::LaunchBall() {
    _isFirstShake = false;
    ShowArrow(false);
    SendTowards(Engine::Vec2(Owner().Up()));
    Broadcast(Message::kBallLaunched);
}

void ShakeDownPlayerBall::ToggleState() {
    _isWhite = !_isWhite;
    Broadcast(Message::kUserToggledState, Owner());
    // The base's version is called by name, since the override could come back here and swap
    // twice.
    ShakeDownBasicBall::ChangeColor(_isWhite ? Engine::kWhite : kGunmetal);
}

void ShakeDownPlayerBall::ChangeColor(Engine::Color color) {
    // An opposing colour counts as a toggle, which keeps _isWhite in step and tells the listeners.
    // Other colours leave _isWhite alone, so the next shake swaps from the last white or black.
    if (ColorsOppose(color, GetColor())) {
        ToggleState();
    } else {
        ShakeDownBasicBall::ChangeColor(color);
    }
}

void ShakeDownPlayerBall::FinalizeMagnetReposition() {
    ShakeDownBasicBall::FinalizeMagnetReposition();
    _isFirstShake = true;
    if (auto* hub = Owner().Get<HubController>()) {
        hub->SetAllowRotation(true);
    }
    ShowArrow(true);
}

void ShakeDownPlayerBall::ShowArrow(bool show) {
    if (_directionArrow) {
        _directionArrow->SetEnabled(show);
    }
}

}  // namespace shakedown
