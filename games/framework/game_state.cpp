/*
 * Runs a game's starts, pauses, scoring and ending, and reaches the HUD through a manager that the
 * connection announces. On creation it becomes the instance the static music calls use, and
 * subscribes to that announcement. When a manager arrives, its elements are filed by context, and
 * the score, colour and counter calls look them up there. Until then the lookups give null and
 * those calls change nothing. A reload is asked for once and waits until the scene flow is free.
 */
#include "games/framework/game_state.h"

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "games/framework/game_manager.h"
#include "games/framework/hud_connection.h"
#include "games/framework/pools/component_pool.h"
#include "games/framework/ranks.h"

namespace ZorvikVune {
namespace {

// Shared by the static music calls, which have no instance of their own to post on.
Engine::Ref<GameState> activeGameState;

void SetLabelColor(const Ui::HudScore* element, Engine::Color color) {
    // Inactive children count too, so a label that is hidden for now still takes the color.
    if (auto* label = element ? element->Owner().GetInChildren<Engine::Text>(Engine::Inactive::Include) : nullptr) {
        label->SetColor(color);
    }
}

}  // namespace

REGISTER_COMPONENT(GameState);

void GameState::Describe(Engine::Schema<GameState>& schema) {
    schema.Rank(Games::kGameStateRank)
        .Field("autoAdjustHighScore", &GameState::_autoAdjustHighScore)
        .Field("onStartGame", &GameState::_onStartGame)
        .Field("onUnpauseGame", &GameState::_onUnpauseGame)
        .Field("onPauseGame", &GameState::_onPauseGame)
        .Field("onDialogOpened", &GameState::_onDialogOpened)
        .Field("onGameEnded", &GameState::_onGameEnded)
        .Operation("SendStartGameEvent", &GameState::SendStartGameEvent)
        .Operation("SendPauseGameEvent", &GameState::SendPauseGameEvent)
        .Operation("SendDialogOpenedEvent", &GameState::SendDialogOpenedEvent);
}

void GameState::PostMusicEvent(const std::string& eventName) {
    if (activeGameState) {
        Engine::PostSound(eventName, activeGameState->Owner());
        activeGameState->_lastAudioEventPosted = eventName;
    }
}

void GameState::ResumeMusic() {
    if (activeGameState && !activeGameState->_lastAudioEventPosted.empty()) {
        Engine::PostSound(activeGameState->_lastAudioEventPosted, activeGameState->Owner());
    }
}

void GameState::SendStartGameEvent() {
    // The flag and the scenes change before any listener runs, so listeners find the game already
    // running.
    _isPaused = false;
    SetScenePaused(false);
    if (_firstStart) {
        // Notes the best before the start is raised, so a score set by a start listener is weighed
        // against the old best.
        BeginScoring();
        StartGame.Raise();
        _onStartGame.Invoke();
        _firstStart = false;
    } else {
        UnpauseGame.Raise();
        _onUnpauseGame.Invoke();
    }
}

void GameState::SendPauseGameEvent() {
    if (_ended) {
        return;
    }
    _isPaused = true;
    SetScenePaused(true);
    PauseGame.Raise();
    _onPauseGame.Invoke();
}

// The game's texts fly over the HUD, in the HUD's scene, and stand still with the game.
void GameState::SetScenePaused(bool paused) {
    Owner().GetScene()->SetPaused(paused);
    if (Engine::Object* texts = FlyOverParent()) {
        texts->SetPaused(paused);
    }
}

void GameState::SendDialogOpenedEvent() {
    OnDialogOpen.Raise();
    _onDialogOpened.Invoke();
}

void GameState::ReloadGame() {
    // The exchange gives false for the first request only. Nothing sets the flag back, so one
    // instance starts at most one reload.
    if (!std::exchange(_reloading, true)) {
        StartRoutine(ReloadWhenFlowIsFree());
    }
}

void GameState::EndGame() {
    // Later calls stop here, so the wired event is invoked once.
    if (std::exchange(_ended, true)) {
        return;
    }
    if (auto* button = PauseButton()) {
        button->SetIsOn(false);
    }
    _onGameEnded.Invoke();
}

// A request made during another change would be dropped, and leave the game over for good.
Engine::Routine GameState::ReloadWhenFlowIsFree() {
    // Held as a Ref and tested again after each frame, since the controller may go during the
    // wait.
    const Engine::Ref flow(SceneFlowControllerSingletonBehaviour::Instance());
    while (flow && flow->InTransition()) {
        co_await Engine::NextFrame();
    }
    if (flow) {
        // The same pair is passed twice, so the change leads from these scenes back to themselves.
        const SceneNames scenes{Owner().GetScene()->Name(), "GameHUD"};
        auto wipe = SceneTransitionController::Create(TransitionPosition::BottomRight, TransitionMotionType::Expand);
        flow->InitiateSceneFlowChange(scenes, scenes, std::move(wipe), true);
    }
}

int GameState::Score() const {
    const auto* element = ScoreHud();
    return element ? element->Score() : 0;
}

void GameState::BeginScoring() {
    // Notes the best and opens the score again; the score itself stays as it is.
    _bestAtStart = HighScore();
    _scoreClosed = false;
}

void GameState::SetScore(int score) {
    if (_scoreClosed) {
        return;
    }
    if (auto* element = ScoreHud()) {
        element->SetScore(score);
    }
    // Compares what the element holds, not the argument, so without a score element the best
    // stays. With a best of 500, a score of 620 raises it to 620, while BestAtStart stays 500 and
    // IsNewBest is true.
    if (_autoAdjustHighScore && Score() > HighScore()) {
        SetHighScore(Score());
    }
}

int GameState::HighScore() const {
    const auto* element = HighScoreHud();
    return element ? element->Score() : 0;
}

void GameState::SetHighScore(int score) {
    if (auto* element = HighScoreHud()) {
        element->SetScore(score);
    }
}

void GameState::SetScoreColor(Engine::Color color) {
    SetLabelColor(ScoreHud(), color);
}

void GameState::SetHighScoreColor(Engine::Color color) {
    SetLabelColor(HighScoreHud(), color);
}

Engine::Object* GameState::FlyOverParent() const {
    return _manager ? _manager->FlyOverParent() : nullptr;
}

void GameState::ShowVignette() {
    if (_manager) {
        _manager->ShowVignette();
    }
}

void GameState::HideVignette() {
    if (_manager) {
        _manager->HideVignette();
    }
}

void GameState::HideCollectibleCounter() {
    if (auto* counter = CollectibleCounter()) {
        counter->SetIsShowing(false);
        counter->SetEnabled(false);
    }
}

void GameState::InitializeFlyingTexts(Games::ComponentPool& pool) const {
    // Set before the pool is filled, so that its copies are made there. The parent is null until a
    // manager has arrived.
    pool.SetSpawnParent(FlyOverParent());
    pool.Initialize(&GameManagement::GameManager::FreeFlyingText);
}

void GameState::WhenCreated() {
    activeGameState = this;
    if (auto* connection = HudConnection::Instance()) {
        connection->CurrentGameManagerUpdated.Subscribe(this, &GameState::OnCurrentGameManagerUpdated);
    }
}

void GameState::WhenDestroyed() {
    activeGameState = nullptr;
    if (Engine::Object* texts = FlyOverParent()) {
        // The parent is in the HUD's scene, so a pause left on it could outlast this game.
        texts->SetPaused(false);
    }
}

void GameState::SetCovered(bool covered) {
    // Raised on a change only: the flag starts as true, so a first notice of being covered raises
    // nothing.
    if (std::exchange(_isCovered, covered) != covered) {
        CoveredChanged.Raise(covered);
    }
}

void GameState::OnCurrentGameManagerUpdated(GameManagement::GameManager& manager) {
    _manager = manager;
    // If the HUD is in front already, this raises CoveredChanged before the slots below are
    // filled, so its listeners cannot count on finding elements yet.
    manager.SetCurrentGameState(*this);
    for (const auto& element : manager.HudElements()) {
        // Of two elements with the same context, the later one keeps the slot.
        _slots[element->Context()] = element;
    }
    // Comes last, so that listeners find both the manager and the slots in place.
    HudElementsRetreived.Raise();
}

}  // namespace ZorvikVune
