#pragma once

#include "engine/scene/component.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Games::Rivizaru {

// Counts the game's points, which the HUD shows tenfold.
class ScoreManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ScoreManager>& schema);

    static constexpr int kScorePerPoint = 10;

    int Score() const { return _score; }
    void AddPoints(int points);

private:
    Engine::Ref<GameState> _gameState;
    int _score = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
