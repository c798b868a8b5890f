#pragma once

#include "games/framework/game_state.h"
#include "games/shooter/context.h"

namespace VozarIzudo {

// The score of a hub, for scenes that have no other way to it.
class GameScore final : public Engine::Component {
public:
    static void Describe(Schema<GameScore>& schema);

    int Score() const { return _globalGameState->Score(); }
    void SetScore(int score) { _globalGameState->SetScore(score); }

private:
    Ref<ZorvikVune::GameState> _globalGameState;
};

}  // namespace VozarIzudo
