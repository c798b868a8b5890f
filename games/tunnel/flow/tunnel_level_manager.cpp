/*
 * Steps through the levels by keeping an index and a copy of the level in force. SetParameters
 * replaces that copy and leaves the list as it was.
 */
#include "games/tunnel/flow/tunnel_level_manager.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TunnelLevelManager);

void TunnelLevelManager::Describe(Engine::Schema<TunnelLevelManager>& schema) {
    schema.Field("levelList", &TunnelLevelManager::_levelList)
        .Operation("IncreaseLevel", &TunnelLevelManager::IncreaseLevel);
}

void TunnelLevelManager::IncreaseLevel() {
    // With five levels the index stops at 4. From then on a call changes nothing, so values given
    // to SetParameters also stay in force. std::ssize is signed, which suits the comparison with
    // the int index.
    if (_currentLevel + 1 < std::ssize(_levelList)) {
        _currentParameters = _levelList[static_cast<size_t>(++_currentLevel)];
    }
}

void TunnelLevelManager::Level::Describe(Engine::Schema<Level>& schema) {
    schema.Field("name", &Level::name)
        .Field("masterSpawnRate", &Level::masterSpawnRate)
        .Field("boostSpawnRate", &Level::boostSpawnRate)
        .Field("starSpawnRate", &Level::starSpawnRate)
        .Field("superStarSpawnRate", &Level::superStarSpawnRate)
        .Field("starSpiralRate", &Level::starSpiralRate)
        .Field("wallSpawnRate", &Level::wallSpawnRate)
        .Field("moveSpawnRate", &Level::moveSpawnRate)
        .Field("oppSpawnRate", &Level::oppSpawnRate)
        .Field("oppSpinnerRate", &Level::oppSpinnerRate)
        .Field("halvesSpawnRate", &Level::halvesSpawnRate)
        .Field("openSpawnRate", &Level::openSpawnRate)
        .Field("slalomSpawnRate", &Level::slalomSpawnRate);
}

}  // namespace ZorvikVune::Games::Rivizaru
