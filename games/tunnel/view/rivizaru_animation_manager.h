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

    void AnimateSpeedBoost() { _boosting.Set(true); }
    void AnimateSpeedNormal() { _boosting.Set(false); }
    void AnimateWallHit() { _hurt.Set(); }
    void AnimateStarCollect() { _pleased.Set(); }
    void AnimateShockwaveReady() { _special.Set(true); }
    void AnimateShockwaveDone() { _special.Set(false); }
    void AnimateStartGame() { _on.Set(true); }
    void AnimateEndGame() { _on.Set(false); }

    // From a value of the meter, 0 to 1. The meter pulses on arriving.
    void AnimateTimerToFull(float currentValue, float targetSeconds);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Engine::Ref<Engine::Animator> _playerAnimator;
    Engine::AnimatorValue<bool> _boosting;
    Engine::AnimatorValue<bool> _special;
    Engine::AnimatorValue<bool> _on;
    Engine::AnimatorTrigger _hurt;
    Engine::AnimatorTrigger _pleased;
    Engine::Ref<GameState> _gameState;

    float _meterValue = 0;
    float _meterTarget = 0;
    bool _animateTimer = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
