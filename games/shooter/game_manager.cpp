/*
 * Ties the shooter together: it sets up the shared context, listens to the bus, and turns messages
 * into score, texts, analytics and the end of the game. Listening starts on the first frame, and
 * StartGamePlay then prepares the ship for a round. Delayed steps, such as the restart after an
 * ending, go through a single slot that holds a named operation and is counted down in EachFrame.
 * Score and HUD live in the global game state, while the count of continues and whether the game
 * was won are kept here.
 */
#include "games/shooter/game_manager.h"

#include "app/shell/utilities/game_utils.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "games/framework/game_manager.h"
#include "games/framework/hud_connection.h"
#include "games/framework/ranks.h"
#include "games/shooter/ship/ship_pilot.h"

namespace VozarIzudo {
namespace {

// A reward falls each time the score passes a multiple of this.
constexpr int kScoreBreak = 25000;

// The picture that shows how to tilt goes once this many actors have.
constexpr int kHideHelpKillCount = 3;

constexpr float kMessageSeconds = 2;
constexpr float kRestartDelaySeconds = 2;
constexpr float kDependentsPollSeconds = 0.33f;

void ShowPopup(ComponentPool& pool, const ZorvikVune::Games::ValuePublisher* publisher) {
    // A null publisher takes nothing from the pool, and if the pool yields no popup nothing is
    // shown.
    if (auto* popup = publisher ? ZorvikVune::Games::FloatingCombatText::SpawnFrom(&pool) : nullptr) {
        popup->Show(*publisher);
        popup->AlignToView(GameCamera());
    }
}

}  // namespace

REGISTER_COMPONENT_AS(GameManager, "ShooterGameManager");

void GameManager::Describe(Schema<GameManager>& schema) {
    // The operation names are also looked up as strings by CallDeferredMethod, so a rename here
    // must be made there too. "LoseGame" and "WinGame" both run RestartGame.
    schema.Pausable()
        .Rank(ZorvikVune::Games::kGameManagerRank)

        .Field("gameCamera", &GameManager::_gameCamera)
        .Field("globalGameState", &GameManager::_globalGameState)
        .Field("playerShip", &GameManager::_playerShip)
        .Field("levelManager", &GameManager::_levelManager)
        .Field("interWaveLevel", &GameManager::_interWaveLevel)
        .Field("screenFlash", &GameManager::_screenFlash)
        .Field("floatingTextPool", &GameManager::_floatingTextPool)
        .Field("floatingAltTextPool", &GameManager::_floatingAltTextPool)
        .Field("flyingTextPool", &GameManager::_flyingTextPool)
        .Field("continueBreakpoints", &GameManager::_continueBreakpoints)
        .Field("continuePool", &GameManager::_continuePool)
        .Field("draskAnalytics", &GameManager::_draskAnalytics)
        .Field("cheatTracker", &GameManager::_cheatTracker)
        .Field("continueTracker", &GameManager::_continueTracker)
        .Operation("StartGamePlay", &GameManager::StartGamePlay)
        .Operation("RestartGame", &GameManager::RestartGame)
        .Operation("WaitForDependents", &GameManager::WaitForDependents)
        .Operation("LoseGame", &GameManager::RestartGame)
        .Operation("WinGame", &GameManager::RestartGame)
        .Handler<BusMessages>(Message::kBossDestroyed, &GameManager::OnBossDestroyed);
}

void GameManager::SetScore(int score) {
    if (!_globalGameState) {
        return;
    }
    _globalGameState->SetScore(score);
}

void GameManager::StartGamePlay() {
    _playerShip->Init();
    WaitForDependents();
    Broadcast(Message::kGameStateDefault, this);
    // The count starts over with the round, so the tilt picture shown next stays until three more
    // actors have gone.
    _despawnCount = 0;
    SetTiltPictureShowing(true);
    _playerShip->Owner().SetPosition2D({0, -ViewReach()});
}

void GameManager::RestartGame() {
    Engine::PostSound(kStopMusic, Owner());
    // The result is finished before the reload, while the level reached and the win noted during
    // play are still in it.
    _draskAnalytics->FinishGame();
    _globalGameState->ReloadGame();
}

void GameManager::WhenCreated() {
    // Comes first, since GameCamera, ViewReach and the other view functions depend on it.
    SetContext(*_gameCamera);
    if (auto* connection = ZorvikVune::HudConnection::Instance()) {
        connection->CurrentGameManagerUpdated.Subscribe(this, &GameManager::OnHudManagerKnown);
    }
}

void GameManager::FirstFrame() {
    Listen();
    _playerShip->Listen();
    _globalGameState->HudElementsRetreived.Subscribe(this, &GameManager::OnHudElementsRetrieved);
    // The HUD may have connected before this subscription, in which case waiting for the event
    // alone would miss its elements.
    if (_globalGameState->IsHudConnected()) {
        OnHudElementsRetrieved();
    }
    ZorvikVune::GameState::PostMusicEvent(kMainMusic);
}

void GameManager::EachFrame() {
    // Zero or less means that nothing is pending. With frames of 0.1 seconds, a delay of 0.33
    // falls to 0.23, 0.13, 0.03 and then below zero, so the operation is handed on in the fourth
    // frame.
    if (_deferredTimer <= 0) {
        return;
    }
    _deferredTimer -= Engine::Time::Delta();
    if (_deferredTimer <= 0) {
        // The slot is emptied as the operation is captured, so an operation that schedules itself
        // again, as WaitForDependents does, finds it free and causes no warning.
        CallLater(0, {this, [this, operation = std::exchange(_deferredMethod, nullptr)] { operation->Call(*this); }});
    }
}

void GameManager::WhenDestroyed() {
    Engine::PostSound(kStopMusic, Owner());
}

void GameManager::Listen() {
    _roster.Listen();
    _roster.ActorDespawned.Subscribe(this, &GameManager::OnActorDespawned);
    ListenFor(Message::kSetSpawnParent, {this, &GameManager::OnSetSpawnParent});
    ListenFor(Message::kAddScore, {this, &GameManager::OnAddScore});
    // A bonus takes the same path as ordinary points, so it too can bring a reward or a continue.
    ListenFor(Message::kAwardBonus, {this, &GameManager::OnAddScore});
    ListenFor(Message::kSpawnCombatText, {this, &GameManager::OnSpawnCombatText});
    ListenFor(Message::kSpawnPowerupText, {this, &GameManager::OnSpawnPowerupText});
    ListenFor(Message::kFlashScreen, {this, &GameManager::OnFlashScreen});
    ListenFor(Message::kTriggerPulseBomb, {this, &GameManager::OnFlashScreen});
    ListenFor(Message::kShowInGameMessage, {this, &GameManager::OnShowInGameMessage});
    ListenFor(Message::kAdvancedToNextLevel, {this, &GameManager::OnAdvancedToNextLevel});
    ListenFor(Message::kSkipToNextLevel, {this, &GameManager::OnSkipToNextLevel});
    ListenForDescribed(*this);  // The boss's end, which the boss's data names.
    ListenFor(Message::kGameOver, {this, &GameManager::OnGameOver});
    ListenFor(Message::kTryContinueGame, {this, &GameManager::OnTryContinueGame});
    ListenFor(Message::kContinueGame, {this, &GameManager::OnContinueGame});
    ListenFor(Message::kCollectContinue, {this, &GameManager::OnCollectContinue});
    ListenFor(Message::kEndGame, {this, &GameManager::OnEndGame});
    ListenFor(Message::kGameStateVictory, {this, &GameManager::OnVictory});
}

void GameManager::WaitForDependents() {
    if (!Engine::World::Current().FindByTag("GameManager")) {
        // Each miss books the next look in the shared slot, so polling ends when the tag is found
        // or when another deferred call takes the slot.
        CallDeferredMethod("WaitForDependents", kDependentsPollSeconds);
    }
}

void GameManager::OnHudManagerKnown(HudManager& manager) {
    if (auto* agent = Owner().Get<ZorvikVune::Ui::ScreenTapAgent>()) {
        agent->SetUiCamera(manager.UiCamera());
    }
    _globalGameState->InitializeFlyingTexts(*_flyingTextPool);
}

void GameManager::OnHudElementsRetrieved() {
    _globalGameState->HideCollectibleCounter();
    if (_interWaveLevel) {
        _interWaveLevel->Initialize();
    }
}

void GameManager::OnSetSpawnParent(ComponentPool* pool) {
    if (pool) {
        pool->SetSpawnParent(_globalGameState->FlyOverParent());
    }
}

void GameManager::OnActorDespawned() {
    // Equality makes this happen once a round: the third actor hides the picture, and later ones
    // leave it alone.
    if (++_despawnCount == kHideHelpKillCount) {
        SetTiltPictureShowing(false);
    }
}

void GameManager::SetTiltPictureShowing(bool showing) {
    if (auto* picture = _globalGameState->TutorialImageTilt()) {
        picture->SetIsShowing(showing);
        // The ship's hint goes with the picture; where the HUD has no picture, the hint is left as
        // it is.
        _playerShip->Owner().Require<ShipPilot>().SetHintShowing(showing);
    }
}

void GameManager::OnAddScore(int points) {
    // With either cheat on, points wipe the score instead of adding to it, and no reward or
    // continue can fall.
    if (_playerShip->Health().IsInvulnerable() || _playerShip->Health().IsRecyclingHealth()) {
        SetScore(0);
        return;
    }
    const int before = Score();
    SetScore(before + points);
    // Whole division counts the multiples passed. From 24,000 to 26,000 it goes from 0 to 1 and a
    // reward falls; from 26,000 to 27,000 it stays at 1.
    if (before / kScoreBreak < Score() / kScoreBreak) {
        Broadcast(Message::kSpawnRewardPowerUp);
    }
    const auto crossed = [&](int breakpoint) { return before <= breakpoint && breakpoint <= Score(); };
    if (std::any_of(_continueBreakpoints.begin(), _continueBreakpoints.end(), crossed)) {
        Broadcast(Message::kSpawnCustomPowerup, _continuePool);
    }
}

void GameManager::OnSpawnCombatText(ValuePublisher* publisher) {
    ShowPopup(*_floatingTextPool, publisher);
}

void GameManager::OnSpawnPowerupText(ValuePublisher* publisher) {
    ShowPopup(*_floatingAltTextPool, publisher);
}

// A text that replaces another goes when that one would have.
void GameManager::OnShowInGameMessage(const Engine::Value& text) {
    const auto* words = text.Get<std::string>();
    // A value that holds no string is a request to clear the message.
    if (!words) {
        HideMessage();
    } else if (Zorvik::FlyingText* shown = _message.Current()) {
        // No new call is booked here: a text put up at 0 seconds and replaced at 1.5 still goes at
        // 2.
        shown->SetText(*words);
    } else {
        _message.Show(_flyingTextPool.Get(), *words);
        CallLater(kMessageSeconds, &GameManager::HideMessage);
    }
}

void GameManager::HideMessage() {
    // Without this, a message hidden early would leave its call behind to cut the next one short:
    // hidden at 0.5 seconds, with another shown at 1, the old call would end that one at 2 instead
    // of 3.
    CancelCalls(&GameManager::HideMessage);
    _message.Hide();
}

void GameManager::OnAdvancedToNextLevel(int index) {
    _draskAnalytics->LevelReached = index;
    SendLevelAnalytics();
}

void GameManager::OnSkipToNextLevel() {
    // Kept in the tracker until the next report, whose Send sets it back to -1.
    _cheatTracker->InvokedSkipOnLevel = _levelManager->LastLevelIndex();
    SetScore(0);
}

void GameManager::OnBossDestroyed() {
    Engine::PostSound(kStopMusic, Owner());
    _draskAnalytics->BeatGame = true;
    // Read by OnEndGame to choose the heading.
    _won = true;
}

void GameManager::SendLevelAnalytics() {
    // The tracker holds copies, so level and cheats are read afresh just before it is sent.
    _cheatTracker->CurrentLevel = _levelManager->LastLevelIndex();
    _cheatTracker->IsInvulnerable = _playerShip->Health().IsInvulnerable();
    _cheatTracker->IsRecyclingHealth = _playerShip->Health().IsRecyclingHealth();
    _cheatTracker->Send();
    _continueTracker->Send();
}

void GameManager::OnGameOver() {
    HideMessage();
    SendLevelAnalytics();
}

void GameManager::OnTryContinueGame() const {
    // An offer costs nothing yet; the continue is spent in OnContinueGame.
    Broadcast(_continues > 0 ? Message::kOfferContinue : Message::kEndGame);
}

void GameManager::OnContinueGame() {
    // The check keeps a request that comes with none left from reviving the ship or taking the
    // count below zero.
    if (_continues > 0) {
        Broadcast(Message::kForwardContinueRequest);
        --_continues;
        _continueTracker->AddContinueForLevel(_levelManager->LastLevelIndex());
    }
}

// Bolts that were on their way when the ship blew up still hit, but the game has ended on what its card shows. A won
// game ends with the landing, and is headed as a win.
void GameManager::OnEndGame() {
    _globalGameState->EndScoring();
    _globalGameState->EndGame();
    OnShowInGameMessage(Localize(_won ? "drask_won" : "game_over"));
    // Used for a won game too, as both names lead to the same restart.
    CallDeferredMethod("LoseGame", kRestartDelaySeconds);
}

void GameManager::OnVictory() {
    _globalGameState->EndGame();
    CallDeferredMethod("WinGame", kRestartDelaySeconds);
}

void GameManager::CallDeferredMethod(std::string_view name, float seconds) {
    // The name must be one that Describe registers as an operation.
    const Engine::OperationInfo& operation = RequireOperation(name);
    if (_deferredMethod) {
        Engine::Log::Warning(">>> WARNING: deferred call to {} superceded by {}", _deferredMethod->name, name);
    }
    // There is one slot, so a later call replaces the earlier one and its time. The delay must be
    // above zero, because EachFrame takes anything else as idle and would not run the operation.
    _deferredMethod = &operation;
    _deferredTimer = seconds;
}

}  // namespace VozarIzudo
