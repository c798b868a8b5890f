/*
 * Moves a ball and its goal by one shared scale. Enter and Exit each start a timed motion, which
 * EachPhysicsStep takes along the matching curve before it calls the motion's callback. The hub is
 * switched on after the way in and off when the goal is reached, and that event is passed on to
 * the caller of Enter.
 */
#include "games/tunnel/flow/twist_tutorial.h"

#include <utility>

#include "engine/render/screen.h"
#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kEpsilonSeconds = 0.01f;

}  // namespace

REGISTER_COMPONENT(TwistTutorial);

void TwistTutorial::Describe(Engine::Schema<TwistTutorial>& schema) {
    schema.Field("globalGameState", &TwistTutorial::_globalGameState)
        .Field("tutorialGoal", &TwistTutorial::_tutorialGoal)
        .Field("tutorialPlayer", &TwistTutorial::_tutorialPlayer)
        .Field("hubController", &TwistTutorial::_hubController)
        .Field("scaleIn", &TwistTutorial::_scaleIn)
        .Field("scaleOut", &TwistTutorial::_scaleOut)
        .Field("animInTime", &TwistTutorial::_animInTime)
        .Field("animOutTime", &TwistTutorial::_animOutTime)
        .Field("maxScale", &TwistTutorial::_maxScale)
        .Field("isRotated", &TwistTutorial::_isRotated)
        .Operation("ShowTutorialGoal", &TwistTutorial::ShowTutorialGoal)
        .Operation("HideTutorialGoal", &TwistTutorial::HideTutorialGoal);
}

void TwistTutorial::Enter(OnAnimCompleteCallback onEntered, Engine::Camera& camera,
                          Zorvik::TutorialGoal::GoalReachedCallback onGoalReached) {
    Animate(Motion::In, _animInTime, std::move(onEntered));
    _playerFinishedTutorial = std::move(onGoalReached);
    if (_tutorialPlayer) {
        // Read before SetScale moves the ball, since the offsets are multiples of it.
        _distance = _isRotated ? _tutorialPlayer->Position().x : _tutorialPlayer->Position().y;
        _tutorialPlayer->SetActive(true);
    }
    if (_tutorialPlayer && _tutorialGoal) {
        _tutorialGoal->Owner().SetActive(true);
        _tutorialGoal->Setup(_tutorialPlayer->Tag(), Zorvik::TutorialGoal::Location::CurrentLocation, &camera, 0,
                             {this, &TwistTutorial::OnPlayerFinishedTutorial});
    }
    SetScale(_scaleIn.Evaluate(0) + 1);
}

void TwistTutorial::Exit(OnAnimCompleteCallback onLeft) {
    Animate(Motion::Out, _animOutTime, std::move(onLeft));
}

void TwistTutorial::EachPhysicsStep() {
    if (_motion == Motion::None) {
        return;
    }
    const bool isEntering = _motion == Motion::In;
    CountDown(_animTimer);
    if (_animTimer >= kEpsilonSeconds) {
        // With 0.2 of 0.5 seconds left, the curve is read at 0.6. Its value 0 stands for scale 1
        // and its value 1 for MaxScale, so 0.5 with a MaxScale of 6 gives 3.5.
        SetScale((isEntering ? _scaleIn : _scaleOut).Evaluate(1 - _animTimer / _animSeconds) * (MaxScale() - 1) + 1);
        return;
    }
    // Motion and callback are cleared before the call, so a callback may start a new motion
    // without having it wiped out.
    _motion = Motion::None;
    SetScale(isEntering ? 1 : MaxScale());
    std::exchange(_onAnimComplete, {})();
    if (isEntering) {
        SetHubEnabled(true);
    }
}

void TwistTutorial::OnPlayerFinishedTutorial(Zorvik::TutorialGoal& goal) {
    SetHubEnabled(false);
    _playerFinishedTutorial(goal);
}

void TwistTutorial::Animate(Motion motion, float seconds, OnAnimCompleteCallback onDone) {
    _motion = motion;
    // The lower bound keeps EachPhysicsStep from dividing by zero. A motion begun during another
    // replaces it, and the earlier callback is never called.
    _animTimer = _animSeconds = std::max(seconds, kEpsilonSeconds);
    _onAnimComplete = std::move(onDone);
}

void TwistTutorial::SetPictureShown(bool shown) {
    if (Ui::HudTutorialImage* picture = _globalGameState ? _globalGameState->TutorialImageTwist() : nullptr) {
        picture->SetIsShowing(shown);
    }
}

void TwistTutorial::SetHubEnabled(bool enabled) {
    if (_hubController) {
        _hubController->SetEnabled(enabled);
    }
}

float TwistTutorial::MaxScale() const {
    // A screen twice as wide as it is high turns the default 6 into 3.
    return _maxScale * Engine::kScreenHeight / Engine::kScreenWidth;
}

void TwistTutorial::SetScale(float scale) {
    // At distance 2 and scale 3 the ball sits at 6 and the goal at -6.
    const Engine::Vec3 offset = Engine::kUp * Engine::Clamp(scale, 1, MaxScale()) * _distance;
    if (_tutorialGoal) {
        _tutorialGoal->Owner().SetLocalPosition(-offset);
    }
    if (_tutorialPlayer) {
        _tutorialPlayer->SetLocalPosition(offset);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
