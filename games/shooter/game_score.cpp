/*
 * Binds the hub state that the score accessors dereference, so data must set it.
 */
#include "games/shooter/game_score.h"

namespace VozarIzudo {

REGISTER_COMPONENT(GameScore);

void GameScore::Describe(Schema<GameScore>& schema) {
    schema.Field("globalGameState", &GameScore::_globalGameState);
}

}  // namespace VozarIzudo
