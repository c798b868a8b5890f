/*
 * Passes the game's events on to the craft's animator and runs the refill of the border meter. The
 * animator's values are bound at creation, and the small Animate methods then only set them.
 * AnimateTimerToFull just stores a start and a target; the frame step does the filling until it
 * arrives.
 */
#include "games/tunnel/view/rivizaru_animation_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kFillPerSecond = 0.3f;

}  // namespace

REGISTER_COMPONENT(RivizaruAnimationManager);

void RivizaruAnimationManager::Describe(Engine::Schema<RivizaruAnimationManager>& schema) {
    schema.Field("playerAnimator", &RivizaruAnimationManager::_playerAnimator)
        .Field("gameState", &RivizaruAnimationManager::_gameState)
        .Operation("AnimateSpeedNormal", &RivizaruAnimationManager::AnimateSpeedNormal)
        .Operation("AnimateEndGame", &RivizaruAnimationManager::AnimateEndGame);
}

void RivizaruAnimationManager::WhenCreated() {
    // These names have to match the parameters in the animator; "toggle" is the one for boosting.
    _boosting = _playerAnimator->Bool("toggle");
    _special = _playerAnimator->Bool("special");
    _on = _playerAnimator->Bool("on");
    _hurt = _playerAnimator->Trigger("react_negative");
    _pleased = _playerAnimator->Trigger("react_positive");
}

void RivizaruAnimationManager::AnimateTimerToFull(float currentValue, float targetSeconds) {
    _meterValue = currentValue;
    // 30 seconds give a target of 0.5; 60 or more give a full meter.
    _meterTarget = std::min(targetSeconds / kFullMeterSeconds, 1.0f);
    _animateTimer = true;
}

void RivizaruAnimationManager::EachFrame() {
    if (!_animateTimer) {
        return;
    }
    // From 0.2 to 0.5 takes one second. Capping at the target makes the value land on it exactly,
    // which ends the animation in the next line.
    _meterValue = std::min(_meterValue + Engine::Time::Delta() * kFillPerSecond, _meterTarget);
    _animateTimer = _meterValue < _meterTarget;
    if (Ui::BorderMeter* meter = _gameState->BorderMeter()) {
        if (!_animateTimer) {
            meter->Pulse();
        }
        meter->SetMeterValue(_meterValue);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
