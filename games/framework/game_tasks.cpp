/*
 * Two graph tasks that tie a running scene to the game catalogue. One looks up the entry whose
 * scene name matches its own scene and announces it through HudConnection; the other asks a
 * GameManager for its current game and writes that game's scene name into a graph variable.
 */
#include "games/framework/game_tasks.h"

#include "engine/scene/scene.h"
#include "games/framework/catalogue/game_list.h"
#include "games/framework/hud_connection.h"

namespace ZorvikVune {

REGISTER_TASK(SetCurrentGameActionTask);
REGISTER_TASK(WriteCurrentGameSceneNameToBlackboardActionTask);

void SetCurrentGameActionTask::Execute() {
    // A local copy of the list, which has to outlive `game`, an iterator into it.
    const auto games = GameManagement::GameListProvider::Load().Games;
    const std::string& sceneName = Owner().GetScene()->Name();
    const auto game = std::find_if(games.begin(), games.end(), [&](auto& each) { return each.SceneName == sceneName; });
    if (auto* connection = HudConnection::Instance(); connection && game != games.end()) {
        connection->SetCurrentGame(*game);
    }
    EndAction();
}

void WriteCurrentGameSceneNameToBlackboardActionTask::Describe(
    Engine::Schema<WriteCurrentGameSceneNameToBlackboardActionTask>& schema) {
    using Task = WriteCurrentGameSceneNameToBlackboardActionTask;
    schema.Field("GameManager", &Task::_gameManager).Field("CurrentSceneName", &Task::_currentSceneName);
}

void WriteCurrentGameSceneNameToBlackboardActionTask::Execute() {
    const GameManagement::Game* game = _gameManager ? _gameManager->CurrentGame() : nullptr;
    if (game) {
        _currentSceneName.Set(game->SceneName);
    }
    // Ends with false when there is no manager or no current game; the variable then keeps its
    // earlier value.
    EndAction(game != nullptr);
}

}  // namespace ZorvikVune
