#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Games::Rivizaru {

// What a game made, for the game-over group: the score, the best, and whether the score beat the best it found.
class FinalScore final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FinalScore>& schema);

    void Events_GameOver();

private:
    void EachFrame() override;

    Engine::Ref<GameState> _gameState;
    Engine::Ref<Engine::Text> _scoreLabel;
    Engine::Ref<Engine::Text> _bestLabel;
    Engine::Ref<Engine::Object> _newBest;

    // The best of earlier games: the high score follows the score once the score passes it.
    int _bestBefore = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
