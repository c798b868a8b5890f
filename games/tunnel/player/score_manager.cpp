/*
 * Keeps the raw point total and, if a game state is wired, sends it there multiplied by
 * kScorePerPoint, so 50 points add 500.
 */
#include "games/tunnel/player/score_manager.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT_AS(ScoreManager, "TunnelScoreManager");

void ScoreManager::Describe(Engine::Schema<ScoreManager>& schema) {
    schema.Field("gameState", &ScoreManager::_gameState).Operation("AddPoints", &ScoreManager::AddPoints);
}

void ScoreManager::AddPoints(int points) {
    _score += points;
    if (_gameState) {
        _gameState->SetScore(_score * kScorePerPoint);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
