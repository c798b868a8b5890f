#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Games::Rivizaru {

class Boss;
class TunnelLevelManager;

// What a game made, for the game-over group: the score, the best, whether the score beat the best of earlier games, and
// why it ended: that the player broke the boss, if it came to its last stage, or else the level whose clock ran out.
class FinalScore final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FinalScore>& schema);

    void Events_GameOver();

private:
    Engine::Ref<GameState> _gameState;
    Engine::Ref<Engine::Text> _scoreLabel;
    Engine::Ref<Engine::Text> _bestLabel;
    Engine::Ref<Engine::Object> _newBest;
    Engine::Ref<Boss> _boss;
    Engine::Ref<Engine::Object> _feat;
    Engine::Ref<Engine::Text> _causeLabel;
    Engine::Ref<TunnelLevelManager> _levelManager;
};

}  // namespace ZorvikVune::Games::Rivizaru
