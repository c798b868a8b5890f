/*
 * Adds the session's level count to the report, after the properties common to all games.
 */
#include "games/brick/orbit_lap_game_results.h"

namespace ZorvikVune::OrbitLap {

REGISTER_COMPONENT(OrbitLapGameResults);

void OrbitLapGameResults::DoRecord(AnayliticsJsonObject& json) {
    PostGameResults::DoRecord(json);
    json.Set("TotalLevelsPlayedThisSession", LevelsPlayedThisSession);
}

}  // namespace ZorvikVune::OrbitLap
