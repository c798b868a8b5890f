#pragma once

#include <string>

#include "engine/graph/task.h"
#include "engine/graph/variable.h"
#include "games/framework/game_manager.h"

namespace ZorvikVune {

// Makes the catalogue's entry for the graph's own scene the current game.
class SetCurrentGameActionTask final : public Engine::ActionTask {
private:
    void Execute() override;
};

// Puts the name of the current game's scene in a variable.
class WriteCurrentGameSceneNameToBlackboardActionTask final : public Engine::ActionTask {
public:
    static void Describe(Engine::Schema<WriteCurrentGameSceneNameToBlackboardActionTask>& schema);

private:
    void Execute() override;

    Engine::Ref<GameManagement::GameManager> _gameManager;
    Engine::Variable<std::string> _currentSceneName;
};

}  // namespace ZorvikVune
