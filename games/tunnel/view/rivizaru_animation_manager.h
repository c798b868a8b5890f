#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Games::Rivizaru {

// Drives the craft's animator, and fills the HUD's clock up between levels.
class RivizaruAnimationManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RivizaruAnimationManager>& schema);

    // What a full border meter stands for.
    static constexpr float kFullMeterSeconds = 60;

    void AnimateSpeedBoost() { _playerAnimator->SetBool("toggle", true); }
    void AnimateSpeedNormal() { _playerAnimator->SetBool("toggle", false); }
    void AnimateWallHit() { _playerAnimator->SetTrigger("react_negative"); }
    void AnimateStarCollect() { _playerAnimator->SetTrigger("react_positive"); }
    void AnimateShockwaveReady() { _playerAnimator->SetBool("special", true); }
    void AnimateShockwaveDone() { _playerAnimator->SetBool("special", false); }
    void AnimateStartGame() { _playerAnimator->SetBool("on", true); }
    void AnimateEndGame() { _playerAnimator->SetBool("on", false); }

    // From a value of the meter, 0 to 1. The meter pulses on arriving.
    void AnimateTimerToFull(float currentValue, float targetSeconds);

private:
    void EachFrame() override;

    Engine::Ref<Engine::Animator> _playerAnimator;
    Engine::Ref<GameState> _gameState;

    float _meterValue = 0;
    float _meterTarget = 0;
    bool _animateTimer = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
