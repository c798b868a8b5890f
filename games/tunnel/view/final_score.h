#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Games::Rivizaru {

class Boss;

// What a game made, for the game-over group: the score, the best, whether the score beat the best it found, and, if the
// boss had come to its last stage, that the player got it there.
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
    Engine::Ref<Boss> _boss;
    Engine::Ref<Engine::Object> _feat;

    // The best of earlier games: the high score follows the score once the score passes it.
    int _bestBefore = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
