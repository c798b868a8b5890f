/*
 * Links pickup spawners to the rest of the track: the level timer says whether they may spawn, and
 * the master spawner where.
 */
#include "games/tunnel/track/pickup_generator.h"

#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/master_spawner.h"

namespace ZorvikVune::Games::Rivizaru {

void PickupGenerator::Describe(Engine::Schema<PickupGenerator>& schema) {
    schema.Base<TrackSpawner>()
        .Pausable()
        .Field("speedManager", &PickupGenerator::_speedManager)
        .Field("masterSpawner", &PickupGenerator::_masterSpawner)
        .Field("levelManager", &PickupGenerator::_levelManager)
        .Field("levelTimer", &PickupGenerator::_levelTimer)
        .Operation("AddSecondsToTimer", &PickupGenerator::AddSecondsToTimer);
}

bool PickupGenerator::MaySpawn() const {
    return _levelTimer->CanSpawn();
}

// Reads the arc afresh at each call, since it changes with every pattern and turns with a spinner.
// An arc of 0 to 120 with an offset of 90 gives 90 to 210 degrees, returned in radians.
float PickupGenerator::RandomSafeAngle() const {
    return _masterSpawner->GetSafeAngles().Pick();
}

}  // namespace ZorvikVune::Games::Rivizaru
