/*
 * Runs the puzzle from level to level: the curtain closes, the scenes are swapped, the new level
 * registers its parts, and from then on the pieces report by message. GoToLevel starts each
 * change, and the routines carry it over time: _levelChange loads, _introduction follows it, and
 * _outcome waits after a win or a failure and then calls GoToLevel again. _launched,
 * _wantsReplayLevel, _ballVault and _paused decide which events still count. StartGame needs
 * PrepareHud to have run, as that is what fills _gameSaveData.
 */
#include "games/shake/manager.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/world.h"
#include "games/framework/destabilize.h"
#include "games/framework/game_manager.h"
#include "games/framework/hud_connection.h"
#include "games/framework/play_zone.h"

namespace shakedown {

namespace {

// The screen that levels are laid out for.
constexpr Engine::Vec2 kDesignScreen{640, 820};

constexpr Engine::Color kGoalLight{1, 0.92156863f, 0.015686275f};
constexpr float kOpenCurtainAlpha = 0.01f;

constexpr float kLevelDelaySeconds = 0.5f;
constexpr float kLevelPollSeconds = 0.1f;
constexpr float kRestartSeconds = 0.5f;
// After the last ball is home, 1.1 + 4 = 5.1 unpaused seconds pass before the next change of level
// begins.
constexpr float kResultsDelaySeconds = 1.1f;
constexpr float kResultsSeconds = 4;

// What a failed level says over the curtain.
const Engine::TextKey kMissedText{"shake_missed"};
const Engine::TextKey kZappedText{"shake_zapped"};
const Engine::TextKey kOutOfTimeText{"shake_out_of_time"};

}  // namespace

using Manager = ShakeDownManager;

REGISTER_COMPONENT(ShakeDownManager);

void ShakeDownManager::Describe(Engine::Schema<ShakeDownManager>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("levelList", &Manager::_levelList)
        .Field("accelThresh", &Manager::_accelThresh)
        .Field("camera", &Manager::_camera)
        .Field("playZone", &Manager::_playZone)
        .Field("zorvikGyroFilter", &Manager::_zorvikGyroFilter)
        .Field("globalGameState", &Manager::_globalGameState)
        .Field("fadePlane", &Manager::_fadePlane)
        .Field("hintText", &Manager::_hintText)
        .Field("hintPanel", &Manager::_hintPanel)
        .Field("screenTapAgent", &Manager::_screenTapAgent)
        .Field("zorvikStabilizer", &Manager::_zorvikStabilizer)
        .Field("toyLedSetterProvider", &Manager::_toyLedSetterProvider)
        .Operation("StartGame", &Manager::StartGame)
        .Operation("PauseGame", &Manager::PauseGame)
        .Operation("UnpauseGame", &Manager::UnpauseGame)
        .Operation("OnDialogOpen", &Manager::OnDialogOpen)
        .Operation("RestoreLight", &Manager::RestoreLight);
}

void ShakeDownManager::WhenCreated() {
    _effects = Owner().Require<ShakeDownEffects>();
    _scorecard = Owner().Require<ShakeDownScorecard>();
    _textManager = Owner().Require<ShakeDownTextManager>();
    _finale = Owner().Require<ShakeDownFinale>();
    ZorvikVune::Games::ResizeScreenAndPlayZone(*_camera, kDesignScreen, _playZone.Get());

    ListenFor(Message::kAddBall, {this, &Manager::OnAddBall});
    ListenFor(Message::kAddBank, {this, &Manager::OnAddBank});
    ListenFor(Message::kIgnoreColor, {this, &Manager::OnIgnoreColor});
    ListenFor(Message::kBallLaunched, {this, &Manager::OnBallLaunched});
    ListenFor(Message::kUserToggledState, {this, &Manager::OnUserToggledState});
    ListenFor(Message::kBallBounced, {this, &Manager::OnBallBounced});
    ListenFor(Message::kBallHitZap, {this, &Manager::OnBallHitZap});
    ListenFor(Message::kBallOutOfBounds, {this, &Manager::OnBallOutOfBounds});
    ListenFor(Message::kBallHitGoal, {this, &Manager::OnBallHitGoal});
}

void ShakeDownManager::Enable() {
    PlayMusic();
}

void ShakeDownManager::FirstFrame() {
    _zorvikGyroFilter->RelativeDegrees.Subscribe(this, &Manager::OnGyroDataReceived);
    _globalGameState->CoveredChanged.Subscribe(this, &Manager::HoldBallsRobot);
    StartRoutine(ZorvikVune::Games::Destabilize(_zorvikStabilizer));
    StartRoutine(PrepareHud());
    if (auto* connection = ZorvikVune::HudConnection::Instance()) {
        // The HUD can change its game manager, and taps have to be read through the camera of the
        // new one.
        connection->CurrentGameManagerUpdated.Subscribe(this, [this](ZorvikVune::GameManagement::GameManager& hud) {
            _screenTapAgent->SetUiCamera(hud.UiCamera());
        });
    }
}

void ShakeDownManager::Disable() {
    UnloadLevel();
    // The exchange empties _verdict, so the same message is not hidden again later.
    _textManager->HideMessage(std::exchange(_verdict, nullptr).Get());
    StopMusic();
    if (_globalGameState) {
        _globalGameState->ShowVignette();
    }
}

// The HUD may be loaded after the game, and resets its elements as it connects.
Engine::Routine ShakeDownManager::PrepareHud() {
    co_await Engine::Until([this] { return _globalGameState->IsHudConnected(); });
    _globalGameState->HideVignette();
    _scorecard->Clear();
    // Needs the level select, so it has to come after the wait for the HUD.
    _gameSaveData.emplace(_levelList, *_globalGameState->LevelSelect());
    // One entry for each level, all at 0. CompleteLevel writes by level index and relies on this
    // size.
    _starsThisGame.assign(_levelList.size(), 0);
    _globalGameState->LevelSelect()->SetRequired(true);
}

bool ShakeDownManager::IsCurtainOpen() const {
    return _fadePlane->Alpha() < kOpenCurtainAlpha;
}

void ShakeDownManager::OnSample(Engine::Vec3 acceleration, float /*realtimeDelta*/) {
    if (glm::length(acceleration) <= _accelThresh || _paused) {
        return;
    }
    // The shake that ends a hint is used up by it, and does not reach the ball as well.
    if (_hintPaused) {
        EndHint();
    } else if (_ball && _ball->IsInPlay() && IsCurtainOpen()) {
        _ball->Shake();
    }
}

void ShakeDownManager::OnGyroDataReceived(const ZorvikVune::RamExtensions::Gyro1DEventArgs& sample) {
    // Samples that come while the ball is frozen are dropped, not kept for later.
    if (_ball && !_ball->IsFrozen()) {
        _ball->SetSpin(sample.Value);
    }
}

void ShakeDownManager::RestoreLight() {
    if (_light) {
        SetLight(*_light);
    }
}

void ShakeDownManager::SetLight(Engine::Color color) {
    // Remembered even when there is no setter to take it, so that RestoreLight can send it once
    // there is one.
    _light = color;
    if (auto* setter = _toyLedSetterProvider ? _toyLedSetterProvider->GetToyLedSetter() : nullptr) {
        setter->SetColor(color);
    }
}

void ShakeDownManager::StartGame() {
    if (_paused) {  // By the connection screen, before there was a game to resume.
        UnpauseAll();
        PlayMusic();
    }
    _globalGameState->LevelSelect()->SetRequired(false);
    GoToLevel(SelectedLevelIndex());
}

int ShakeDownManager::SelectedLevelIndex() const {
    // With five levels a selection of -1 becomes 0 and one of 7 becomes 4. The list must hold at
    // least one level, or the upper bound would fall below the lower.
    return std::clamp(_globalGameState->LevelSelect()->SelectedItemIndex(), 0, static_cast<int>(_levelList.size()) - 1);
}

// Drops whatever was under way, a change to another level too.
void ShakeDownManager::GoToLevel(int index) {
    _levelChange.Stop();
    // Replay and CompleteLevel call GoToLevel from inside this very routine, so it has to be the
    // last thing they do.
    _outcome.Stop();
    StopIntroduction();
    // From here on, balls of the old level can still be hidden, but they no longer fail or win it.
    _launched = false;
    // Shakes and gyro samples find no ball until the new level's player ball reports itself.
    _ball = nullptr;
    _currentLevelIndex = index;
    _gameSaveData->SaveLastLevelPlayed(index);
    _scorecard->Clear();
    _levelChange = StartRoutine(ChangeLevel());
}

Engine::Routine ShakeDownManager::ChangeLevel() {
    _fadePlane->StartFadeIn();
    // The old scene goes only once the curtain is opaque, so the swap is not seen.
    co_await Engine::Until([this] { return _fadePlane->Alpha() >= 1; });
    UnloadLevel();
    // The old level has to be gone first: its WhenDisabled clears ShakeDownLevel::This, which the
    // loop below waits on for the new one.
    co_await Engine::Until([] { return !Engine::World::Current().HasPendingScenes(); });

    _loadedScene = CurrentLevel().sceneName;
    const Engine::SceneOperation loading = Engine::World::Current().LoadScene(_loadedScene);
    co_await Engine::Until([&] { return loading.IsDone(); });
    // Gives the new pieces frames to run FirstFrame in, where balls subscribe to kStartLevel. With
    // the first poll it makes at least 0.6 s between the loaded scene and InitializeLevel.
    co_await UnpausedSeconds(kLevelDelaySeconds);
    do {
        co_await UnpausedSeconds(kLevelPollSeconds);
    } while (!ShakeDownLevel::This());

    InitializeLevel();
    _introduction = StartRoutine(Introduce());
}

void ShakeDownManager::UnloadLevel() {
    auto& world = Engine::World::Current();
    // The name is emptied as it is taken, so Disable after ChangeLevel has unloaded finds nothing
    // to do. A quitting world is left to itself.
    if (const std::string scene = std::exchange(_loadedScene, ""); !scene.empty() && !world.IsQuitting()) {
        Engine::Log::Info("<<< Unloading scene: {} >>>", scene);
        world.UnloadScene(scene);
    }
}

void ShakeDownManager::InitializeLevel() {
    _finale->Hide();
    // Has to come before RegisterWithManager: that sends kStartLevel, on which the balls add
    // themselves to the vault, and clearing it later would lose them.
    _ballVault.clear();
    _wantsReplayLevel = false;
    ShakeDownLevel& level = *ShakeDownLevel::This();
    level.RegisterWithManager();
    _wallManager = level.WallManager();
    if (_ball) {
        // _wallManager has only just been set, so the walls are told here that the player's ball
        // begins white.
        OnIgnoreColor({Engine::kWhite, _ball->Owner()});
    }
    _scorecard->Prepare(CurrentLevel());
    _globalGameState->PauseButton()->SetIsOn(true);
    _isWhite = true;
    SetLight(Engine::kWhite);
}

Engine::Routine ShakeDownManager::UnpausedSeconds(float seconds) {
    // Never ends during a pause, even when the time is up. If a pause of 3 s falls 0.2 s into a
    // wait of 0.5 s, the remaining 0.3 s are counted after it.
    while (seconds > 0 || _paused) {
        co_await Engine::NextFrame();
        seconds -= _paused ? 0 : Engine::Time::Delta();
    }
}

void ShakeDownManager::EachFrame() {
    if (!_launched || _paused || !_ball) {
        return;
    }
    // With the player's ball home it runs on for the others, which may never arrive.
    const bool clockRuns = !_wantsReplayLevel && !_ballVault.empty();
    _scorecard->Advance(clockRuns);
    // Zap sets _wantsReplayLevel, which stops clockRuns from the next frame on, so running out of
    // time strikes once.
    if (clockRuns && _scorecard->IsOutOfTime()) {
        Zap(_ball->Owner(), kOutOfTimeText);
    }
}

void ShakeDownManager::EachPhysicsStep() {
    if (_wallManager && !_paused) {
        _wallManager->ProcessDeferredColorIgnores();
    }
}

void ShakeDownManager::OnAddBall(Engine::Object& ball) {
    _ballVault.emplace_back(ball);
    if (auto* player = ball.Get<ShakeDownPlayerBall>()) {
        _ball = player;
        // A change of cover is told only as it happens, so a ball that arrives later is given the
        // present state at once.
        HoldBallsRobot(_globalGameState->IsCovered());
    }
}

// The ball aims by a criteria of its own, which comes held, as the game's does: a level is loaded behind a curtain,
// perhaps under the connection screen.
void ShakeDownManager::HoldBallsRobot(bool held) {
    if (auto* criteria = _ball ? _ball->Owner().Get<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria>() : nullptr) {
        criteria->SetHeld(held);
    }
}

void ShakeDownManager::OnIgnoreColor(const ColorChangeInfo& change) {
    if (_wallManager) {
        _wallManager->OnIgnoreColor(change);
    }
}

void ShakeDownManager::OnBallLaunched() {
    _launched = true;
    _scorecard->StartClock();
}

void ShakeDownManager::OnUserToggledState() {
    _isWhite = !_isWhite;
    SetLight(_isWhite ? Engine::kWhite : Engine::kBlack);
}

void ShakeDownManager::OnBallBounced() {
    // A bounce counts only between the launch and a failure. The par is tested after CountBounce,
    // so a level with a negative par still counts its bounces, but silently.
    if (_launched && !_wantsReplayLevel && _scorecard->CountBounce() && CurrentLevel().par >= 0) {
        _effects->PlayBounce();
    }
}

void ShakeDownManager::OnBallHitZap(Engine::Object& ball) {
    Zap(ball, kZappedText);
}

void ShakeDownManager::Zap(Engine::Object& ball, const Engine::TextKey& verdict) {
    // The sparks are placed before Fail hides the ball.
    _effects->ShowZap(ball.Position());
    Fail(ball, verdict);
}

void ShakeDownManager::OnBallOutOfBounds(Engine::Object& ball) {
    // WatchBounds reports at each step past its limit, and another ball may leave while the replay
    // is waiting; neither starts the wait again.
    if (!_wantsReplayLevel) {
        Fail(ball, kMissedText);
    }
}

// A ball of a level that is being torn down can no longer fail it, or win it. The first failure says what it was, over
// the curtain, until the level starts again.
void ShakeDownManager::Fail(Engine::Object& ball, const Engine::TextKey& verdict) {
    // Hidden even before the launch, when the failure has no other effect.
    ball.Require<ShakeDownBasicBall>().Hide();
    if (_launched) {
        if (!std::exchange(_wantsReplayLevel, true)) {
            _verdict = _textManager->ShowMessage(verdict.Localized());
        }
        // A second ball zapped during the wait starts the half second anew, but the first verdict
        // stays.
        _outcome.Stop();
        _outcome = StartRoutine(Replay());
        Broadcast(Message::kGameOver);
    }
}

Engine::Routine ShakeDownManager::Replay() {
    co_await UnpausedSeconds(kRestartSeconds);
    GoToLevel(_currentLevelIndex);
}

void ShakeDownManager::OnBallHitGoal(Engine::Object& ball) {
    ball.Require<ShakeDownBasicBall>().Hide();
    SetLight(kGoalLight);
    // Each ball that gets home leaves the vault. With two balls the first leaves one behind and
    // nothing more happens; the second empties it and completes the level, unless a failure came
    // before.
    std::erase(_ballVault, &ball);
    if (_launched && _ballVault.empty() && !_wantsReplayLevel) {
        _outcome = StartRoutine(CompleteLevel());
    }
}

Engine::Routine ShakeDownManager::CompleteLevel() {
    co_await UnpausedSeconds(kResultsDelaySeconds);
    // A level without a bank counts as having all its coins.
    const int stars = _scorecard->ShowResults(!_bank || _bank->AllCoinsCollected());
    // Saved before the finale asks for BestStars, so that the sum it shows can take in this
    // result.
    if (_gameSaveData->SaveCompletedLevel(_currentLevelIndex, stars)) {
        _scorecard->ShowNewBest();
    }
    // Replaces an earlier result and does not add to it: a level that gave 2 stars and then 3
    // counts as 3.
    _starsThisGame.at(static_cast<std::size_t>(_currentLevelIndex)) = stars;
    if (_currentLevelIndex + 1 == std::ssize(_levelList)) {
        // The puzzle is solved. Its card stays over the curtain until the first level begins again.
        _finale->Show(std::accumulate(_starsThisGame.begin(), _starsThisGame.end(), 0), _gameSaveData->BestStars(),
                      _gameSaveData->MostStars());
    }
    co_await UnpausedSeconds(kResultsSeconds);
    // After the last level comes the first: with twelve levels, (11 + 1) % 12 is 0.
    GoToLevel((_currentLevelIndex + 1) % static_cast<int>(_levelList.size()));
}

}  // namespace shakedown
