/*
 * Fills the game-over group once, when the game-over event arrives, from the state of the game at
 * that moment. The score and the best are written in any case; after that the boss decides between
 * two endings, the sign of the feat or the line that names the level.
 */
#include "games/tunnel/view/final_score.h"

#include "app/shell/localization.h"
#include "engine/core/text.h"
#include "games/tunnel/bullets/boss.h"
#include "games/tunnel/flow/tunnel_level_manager.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(FinalScore);

void FinalScore::Describe(Engine::Schema<FinalScore>& schema) {
    schema.Field("gameState", &FinalScore::_gameState)
        .Field("scoreLabel", &FinalScore::_scoreLabel)
        .Field("bestLabel", &FinalScore::_bestLabel)
        .Field("newBest", &FinalScore::_newBest)
        .Field("boss", &FinalScore::_boss)
        .Field("feat", &FinalScore::_feat)
        .Field("causeLabel", &FinalScore::_causeLabel)
        .Field("levelManager", &FinalScore::_levelManager)
        .Operation("Events_GameOver", &FinalScore::Events_GameOver);
}

void FinalScore::Events_GameOver() {
    const int score = _gameState->Score();
    _scoreLabel->SetText(Engine::GroupDigits(score));
    // The high score may be lower than the score just made: with 900 and 1200, both labels show
    // 1200.
    _bestLabel->SetText(Engine::GroupDigits(std::max(_gameState->HighScore(), score)));
    _newBest->SetActive(_gameState->IsNewBest());
    // A won run is headed by what won it; the clock that then ran out is no cause of its own.
    const bool won = _boss && _boss->IsBroken();
    if (_feat) {
        _feat->SetActive(won);
    }
    if (_causeLabel) {
        // A won run, or one without a level manager, hides the whole object of the label.
        _causeLabel->Owner().SetActive(!won && _levelManager);
        if (!won && _levelManager) {
            // Levels count from 0 in the manager and from 1 for the player, so level 2 is named as
            // 3.
            _causeLabel->SetText(
                Localization::Localize("qel_out_of_time", {std::to_string(_levelManager->CurrentLevel() + 1)}));
        }
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
