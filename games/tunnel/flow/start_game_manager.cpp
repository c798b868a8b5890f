/*
 * Takes the game from a held scene to a running clock. FirstFrame pauses the scene's roots and
 * switches the player off. StartGame then begins the run-up at once, while StartTutorial goes
 * through the twist tutorial first, whose callbacks allow the hub's rotation and, once the goal is
 * reached and the exit has played, call BeginRunUp. That lifts the hold and wakes the player; when
 * _startTimer is spent, EachFrame calls Go, which sets off speed, gravity and countdown.
 */
#include "games/tunnel/flow/start_game_manager.h"

#include "app/shell/localization.h"
#include "engine/audio/audio.h"
#include "games/framework/hud_connection.h"
#include "games/framework/ranks.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/twist_tutorial.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/motion/tunnel_object_manager.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/view/post_process.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"
#include "games/tunnel/view/rivizaru_camera.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(StartGameManager);

void StartGameManager::Describe(Engine::Schema<StartGameManager>& schema) {
    schema.Field("levelTimer", &StartGameManager::_levelTimer)
        .Field("gameState", &StartGameManager::_gameState)
        .Field("smallTextRecycler", &StartGameManager::_smallTextRecycler)
        .Field("largeTextRecycler", &StartGameManager::_largeTextRecycler)
        .Field("recyclers", &StartGameManager::_recyclers)
        .Field("player", &StartGameManager::_player)
        .Field("aniManager", &StartGameManager::_aniManager)
        .Field("myScreenTapAgent", &StartGameManager::_myScreenTapAgent)
        .Field("myCamera", &StartGameManager::_myCamera)
        .Field("playerCamera", &StartGameManager::_playerCamera)
        .Field("speedManager", &StartGameManager::_speedManager)
        .Field("tutorial", &StartGameManager::_tutorial)
        .Field("tutorialBall", &StartGameManager::_tutorialBall)
        .Field("hubController", &StartGameManager::_hubController)
        .Field("whiteTunnel", &StartGameManager::_whiteTunnel)
        .Field("startTimer", &StartGameManager::_startTimer)
        .Field("tutorialTimer", &StartGameManager::_tutorialTimer)
        .Operation("StartGame", &StartGameManager::StartGame)
        .Operation("StartTutorial", &StartGameManager::StartTutorial)
        .Rank(kGameManagerRank);
}

void StartGameManager::StartGame() {
    BeginRunUp();
    _tutorial->ShowTutorialGoal();
    _seeTutorial = true;
}

void StartGameManager::StartTutorial() {
    if (_tutorial) {
        _tutorialBall->SetEnabled(true);
        _tutorial->Enter({this, &StartGameManager::TutorialWaitForPlayer}, *_myCamera,
                         {this, &StartGameManager::PlayerFinishedTutorial});
    }
}

// A top object may have moved below another since, as the tunnel's object manager does.
void StartGameManager::Hold(bool held) {
    // The list is emptied as it is taken, so a second hold first releases the earlier objects and
    // lists none twice. References that have become empty are skipped, and a release with nothing
    // held does nothing.
    for (const Engine::Ref<Engine::Object>& object : std::exchange(_held, {})) {
        if (object) {
            object->SetPaused(false);
        }
    }
    if (held) {
        for (const auto& root : Owner().GetScene()->Roots()) {
            root->SetPaused(true);
            _held.emplace_back(*root);
        }
    }
}

void StartGameManager::FirstFrame() {
    Hold(true);
    _speedManager->SetView(*_aniManager, *_myCamera);
    TunnelObjectManager::Instance()->SetSpeedManager(_speedManager);
    Engine::Log::Info("Does tunnel Obj manager exist? {}", TunnelObjectManager::Exists() ? "True" : "False");
    _player->Owner().SetActive(false);

    // Subscribing and also calling at once covers both cases: meters that are already there are
    // emptied now, and those that come later are emptied when the HUD announces them.
    _gameState->HudElementsRetreived.Subscribe(this, &StartGameManager::EmptyMeters);
    EmptyMeters();
    if (auto* connection = HudConnection::Instance()) {
        connection->CurrentGameManagerUpdated.Subscribe(this, &StartGameManager::OnCurrentGameManagerUpdated);
    }
}

// Both timers run on in a pause.
void StartGameManager::EachFrame() {
    // The flag is tested first, so the timer stands still until BeginRunUp sets it, and clearing
    // it makes Go run once.
    if (_runningUp && CountDown(_startTimer)) {
        _runningUp = false;
        Go();
    }
    // The recyclers wait until the object manager exists, which is checked every frame, and are
    // then initialized a single time.
    if (_recyclerNeedsInit && TunnelObjectManager::Exists()) {
        _recyclerNeedsInit = false;
        for (const auto& recycler : _recyclers) {
            recycler->Initialize();
        }
    }
    // Counted from StartGame like the run-up, so at the defaults the picture stays for 10 seconds,
    // 7 of them after Go.
    if (_seeTutorial && CountDown(_tutorialTimer)) {
        _seeTutorial = false;
        _tutorial->HideTutorialGoal();
    }
}

void StartGameManager::WhenDestroyed() {
    // Answers the play event of BeginRunUp, and is posted even if the run-up never began.
    Engine::PostSound("Stop_Vune_Rivizaru_Final", Owner());
}

void StartGameManager::EmptyMeters() {
    if (Ui::BorderMeter* meter = _gameState->BorderMeter()) {
        meter->SetMeterValue(0);
    }
    if (Ui::CollectibleMeter* meter = _gameState->CollectibleMeter()) {
        meter->SetMeterValue(0);
    }
}

void StartGameManager::OnCurrentGameManagerUpdated(GameManagement::GameManager& manager) {
    _gameState->InitializeFlyingTexts(*_smallTextRecycler);
    _gameState->InitializeFlyingTexts(*_largeTextRecycler);
    _myScreenTapAgent->SetUiCamera(manager.UiCamera());
}

void StartGameManager::TutorialWaitForPlayer() {
    _hubController->SetAllowRotation(true);
}

void StartGameManager::PlayerFinishedTutorial() {
    _tutorial->HideTutorialGoal();
    _tutorial->Exit({this, &StartGameManager::BeginRunUp});
}

void StartGameManager::BeginRunUp() {
    _playerCamera->Owner().Require<RIvizaruPostProcessAnimationBehaviour>().AnimateOff();
    _whiteTunnel->SetActive(true);
    _levelTimer->ShowBonusText(Localization::Localize("qel_tut_1"));
    _runningUp = true;
    Hold(false);
    GameState::PostMusicEvent("Play_Vune_Rivizaru_Final");
    // Starts from 0 because EmptyMeters has left the meter there.
    _aniManager->AnimateTimerToFull(0, RivizaruAnimationManager::kFullMeterSeconds);
    _playerCamera->OnStartGame();
    _player->Owner().SetActive(true);
    _player->OnStartGame();
}

void StartGameManager::Go() {
    _speedManager->SetCurrentState(SpeedManager::MoveState::StartGame);
    _player->Owner().Require<TunnelGravity>().SetEnabled(true);
    // The clock has stood still until now, so the run-up costs the player no time.
    _levelTimer->StartCountdown();
}

}  // namespace ZorvikVune::Games::Rivizaru
