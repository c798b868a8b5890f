#include "games/tunnel/view/final_score.h"

#include "engine/core/text.h"
#include "games/tunnel/bullets/boss.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(FinalScore);

void FinalScore::Describe(Engine::Schema<FinalScore>& schema) {
    schema.Field("gameState", &FinalScore::_gameState)
        .Field("scoreLabel", &FinalScore::_scoreLabel)
        .Field("bestLabel", &FinalScore::_bestLabel)
        .Field("newBest", &FinalScore::_newBest)
        .Field("boss", &FinalScore::_boss)
        .Field("feat", &FinalScore::_feat)
        .Operation("Events_GameOver", &FinalScore::Events_GameOver);
}

void FinalScore::Events_GameOver() {
    const int score = _gameState->Score();
    _scoreLabel->SetText(Engine::GroupDigits(score));
    _bestLabel->SetText(Engine::GroupDigits(std::max(_gameState->HighScore(), score)));
    _newBest->SetActive(_gameState->IsNewBest());
    if (_feat) {
        _feat->SetActive(_boss && _boss->Stages().size() > 1 && _boss->StageIndex() + 1 == _boss->Stages().size());
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
