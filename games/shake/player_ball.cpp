#include "games/shake/player_ball.h"

#include "app/robot/sensors/hub_controller.h"
#include "games/shake/colors.h"
#include "games/shake/messages.h"

namespace shakedown {

using ZorvikVune::RamExtensions::HubController;

REGISTER_COMPONENT(ShakeDownPlayerBall);

void ShakeDownPlayerBall::Describe(Engine::Schema<ShakeDownPlayerBall>& schema) {
    schema.Base<ShakeDownBasicBall>().Field("shakeWaitDuration", &ShakeDownPlayerBall::_shakeWaitDuration);
}

void ShakeDownPlayerBall::WhenCreated() {
    for (const auto& child : Owner().Children()) {
        if (!_directionArrow) {
            _directionArrow = child->Get<Engine::Renderer>();
        }
    }
    ShakeDownBasicBall::WhenCreated();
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
    ShakeDownBasicBall::ChangeColor(_isWhite ? Engine::kWhite : kGunmetal);
}

void ShakeDownPlayerBall::ChangeColor(Engine::Color color) {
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
