#pragma once

#include "games/tunnel/flow/tunnel_level_manager.h"
#include "games/tunnel/track/track_spawner.h"

namespace ZorvikVune::Games::Rivizaru {

class LevelTimer;
class MasterSpawner;
class SpeedManager;

// The base of what lays things to collect, at the level's rate and where the walls leave room.
class PickupGenerator : public TrackSpawner {
public:
    static void Describe(Engine::Schema<PickupGenerator>& schema);

    void AddSecondsToTimer(float seconds) { _countdown += seconds; }

protected:
    bool MaySpawn() const;
    const TunnelLevelManager::Level& CurrentLevel() const { return _levelManager->CurrentParameters(); }

    // In radians.
    float RandomSafeAngle() const;

    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<MasterSpawner> _masterSpawner;
    float _countdown = 0;

private:
    Engine::Ref<TunnelLevelManager> _levelManager;
    Engine::Ref<LevelTimer> _levelTimer;
};

}  // namespace ZorvikVune::Games::Rivizaru
