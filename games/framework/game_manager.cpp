/*
 * Stands between the HUD and the running game. On its first frame it subscribes to the dialogs and
 * the connection and registers itself there. An announced game then fills the labels, the picture
 * and the HUD elements, while a game state that hands itself over gets the start, pause, dialog
 * and covered notices. Notices that come before there is a game state are dropped, but whether the
 * HUD is in front is kept and told at the handover.
 */
#include "games/framework/game_manager.h"

#include <fmt/ranges.h>

#include "app/shell/dialogs/modal_dialog.h"
#include "app/shell/localization.h"
#include "engine/core/text.h"
#include "games/framework/effects/flying_text.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/hud_score.h"
#include "games/framework/hud_connection.h"
#include "games/framework/ranks.h"

namespace ZorvikVune::GameManagement {

REGISTER_COMPONENT_AS(GameManager, "HudGameManager");

void GameManager::Describe(Engine::Schema<GameManager>& schema) {
    schema.Rank(Games::kHudManagerRank)
        .Field("vignette", &GameManager::_vignette)
        .Field("uiCamera", &GameManager::_uiCamera)
        .Field("gameNameLabel", &GameManager::_gameNameLabel)
        .Field("gameRulesLabel", &GameManager::_gameRulesLabel)
        .Field("gameRecordLabel", &GameManager::_gameRecordLabel)
        .Field("gamePicture", &GameManager::_gamePicture)
        .Field("gameIconSprites", &GameManager::_gameIconSprites)
        .Field("flyOverParent", &GameManager::_flyOverParent)
        .Field("hudElements", &GameManager::_hudElements)
        .Operation("StartGame", &GameManager::StartGame)
        .Operation("PauseGame", &GameManager::PauseGame)
        .Operation("OnConnectionScreenOpened", &GameManager::OnConnectionScreenOpened)
        .Operation("OnInFront", &GameManager::OnInFront)
        .Operation("OnCovered", &GameManager::OnCovered)
        .Operation("StartOver", &GameManager::StartOver);
}

void GameManager::FreeFlyingText(Games::PoolEntity& entity, bool stored) {
    if (auto* text = entity.GetObject().Get<Zorvik::FlyingText>(); text && !stored) {
        // The resume has to come first: a text frozen by a pause has an animator speed of 0 and
        // would not play its way out after Hide.
        text->OnResumeGame();
        text->Hide();
    }
}

void GameManager::SetCurrentGameState(GameState& state) {
    _currentGameState = state;
    state.SetCovered(!_isInFront);
}

void GameManager::SetInFront(bool inFront) {
    _isInFront = inFront;
    if (_currentGameState) {
        _currentGameState->SetCovered(!inFront);
    }
}

void GameManager::ShowVignette() {
    if (_vignette) {
        _vignette->SetActive(true);
    }
}

void GameManager::HideVignette() {
    if (_vignette) {
        _vignette->SetActive(false);
    }
}

void GameManager::StartGame() {
    // A game state alone is not enough; a game must have been announced as well.
    if (!_currentGame) {
        return;
    }
    Engine::Log::Info("Starting game {}", _currentGame->DisplayName());
    if (_currentGameState) {
        _currentGameState->SendStartGameEvent();
    }
}

void GameManager::PauseGame() {
    // A game state counts as paused before its first start too, so a pause that early raises no
    // event.
    if (_currentGameState && !_currentGameState->IsPaused()) {
        _currentGameState->SendPauseGameEvent();
    }
}

void GameManager::StartOver() {
    // A game that has not ended is left alone, so this cannot throw away a running one.
    if (_currentGameState && _currentGameState->HasEnded()) {
        _currentGameState->ReloadGame();
    }
}

void GameManager::OnConnectionScreenOpened() {
    if (_currentGame && _currentGameState) {
        // Goes to the game state directly, without the test in PauseGame, so pause listeners may
        // be told again while the game is paused.
        _currentGameState->SendPauseGameEvent();
        _currentGameState->SendDialogOpenedEvent();
    }
}

void GameManager::FirstFrame() {
    ModalPanel::DialogOpened.Subscribe(this, &GameManager::OnDialogOpened);
    PriorityModalPanelBehaviour::DialogOpened.Subscribe(this, &GameManager::OnDialogOpened);
    if (auto* connection = HudConnection::Instance()) {
        // Subscribed before the registration below, so that a game announced in answer to it would
        // be heard.
        connection->CurrentGameUpdated.Subscribe(this, &GameManager::OnCurrentGameUpdated);
        connection->SetCurrentGameManager(*this);
    }
}

void GameManager::OnCurrentGameUpdated(const Game& game) {
    // Stores a copy, so what CurrentGame points to does not depend on the announcer's object.
    _currentGame = game;
    if (_gameNameLabel) {
        _gameNameLabel->SetTerm(game.DisplayNameKey);
    }
    if (_gameRulesLabel) {
        // The rules share the name's key: "abc" looks up "abc_rules".
        _gameRulesLabel->SetTerm(game.DisplayNameKey + "_rules");
    }
    // A game with no icon among the sprites leaves the picture as it was.
    if (const Engine::Sprite icon = game.IconAmong(_gameIconSprites); icon && _gamePicture) {
        _gamePicture->SetSprite(icon);
    }
    // The elements are readied before the record is written, because RecordOf reads the best from
    // one of them.
    for (const auto& element : _hudElements) {
        element->Initialize(game);
    }
    if (_gameRecordLabel) {
        _gameRecordLabel->SetText(RecordOf(game));
    }
}

// The last game's score and the best, for the start sheet; only the best before a first game, and nothing before any.
// A game that keeps no best, as one whose HUD score is a level's clock, has no record either.
std::string GameManager::RecordOf(const Game& game) const {
    if (!game.Displays(Ui::HudElementContext::HighScore)) {
        return "";
    }
    int best = 0;
    for (const auto& element : _hudElements) {
        // The cast gives null for elements of other kinds, and the context test passes over the
        // current score.
        if (const auto* score = dynamic_cast<const Ui::HudScore*>(element.Get());
            score && score->Context() == Ui::HudElementContext::HighScore) {
            best = score->Score();
        }
    }
    std::vector<std::string> parts;
    // A score of 0 counts as none. A last of 120 and a best of 300 give two parts with the dot
    // between; a last of 0 gives the best alone, without a dot.
    if (const int last = Ui::HudScore::LastScore(game.Id); last > 0) {
        parts.push_back(fmt::format("{} {}", Localization::Localize("hud_record_last"), Engine::GroupDigits(last)));
    }
    if (best > 0) {
        parts.push_back(fmt::format("{} {}", Localization::Localize("hud_record_best"), Engine::GroupDigits(best)));
    }
    return fmt::format("{}", fmt::join(parts, "   ·   "));
}

void GameManager::OnDialogOpened() {
    PauseGame();
    if (_currentGameState) {
        // Sent even if PauseGame held back because the game was already paused.
        _currentGameState->SendDialogOpenedEvent();
    }
}

}  // namespace ZorvikVune::GameManagement
