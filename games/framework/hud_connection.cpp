/*
 * Passes the current game and its manager to the replaying events, which keep the latest of each
 * for subscribers that come later.
 */
#include "games/framework/hud_connection.h"

#include "games/framework/game_manager.h"

namespace ZorvikVune {

REGISTER_COMPONENT(CrossSceneGameHudConnectionFacilitatorSingletonBehaviour);

void HudConnection::SetCurrentGame(const GameManagement::Game& game) {
    CurrentGameUpdated.Raise(game);
}

void HudConnection::SetCurrentGameManager(GameManagement::GameManager& manager) {
    CurrentGameManagerUpdated.Raise(manager);
}

}  // namespace ZorvikVune
