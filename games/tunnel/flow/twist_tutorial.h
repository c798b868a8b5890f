#pragma once

#include "app/robot/sensors/hub_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "games/framework/game_state.h"
#include "games/framework/tutorial_goal.h"

namespace ZorvikVune::Games::Rivizaru {

// Teaches the twist: a ball and a goal close in from off the screen, and part again once the ball has been turned into
// the goal. It does without whichever of its parts are missing.
class TwistTutorial final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TwistTutorial>& schema);

    using OnAnimCompleteCallback = Engine::Callback<>;

    void Enter(OnAnimCompleteCallback onEntered, Engine::Camera& camera,
               Zorvik::TutorialGoal::GoalReachedCallback onGoalReached);
    void Exit(OnAnimCompleteCallback onLeft);

    // The HUD's picture of a twist.
    void ShowTutorialGoal() { SetPictureShown(true); }
    void HideTutorialGoal() { SetPictureShown(false); }

private:
    enum class Motion { None, In, Out };

    void EachPhysicsStep() override;
    void OnPlayerFinishedTutorial(Zorvik::TutorialGoal& goal);
    void Animate(Motion motion, float seconds, OnAnimCompleteCallback onDone);
    void SetPictureShown(bool shown);
    void SetHubEnabled(bool enabled);
    float MaxScale() const;

    // How many times their own distance the ball and the goal are from the middle.
    void SetScale(float scale);

    Engine::Ref<GameState> _globalGameState;
    Engine::Ref<Zorvik::TutorialGoal> _tutorialGoal;
    Engine::Ref<Engine::Object> _tutorialPlayer;
    Engine::Ref<RamExtensions::HubController> _hubController;
    Engine::Curve _scaleIn;
    Engine::Curve _scaleOut;
    float _animInTime = 0.5f;
    float _animOutTime = 0.5f;
    float _maxScale = 6;

    // The ball starts out along x and not y.
    bool _isRotated = false;

    Motion _motion = Motion::None;
    float _animSeconds = 0;
    float _animTimer = 0;
    float _distance = 0;
    OnAnimCompleteCallback _onAnimComplete;
    Zorvik::TutorialGoal::GoalReachedCallback _playerFinishedTutorial;
};

}  // namespace ZorvikVune::Games::Rivizaru
