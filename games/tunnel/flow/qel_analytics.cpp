/*
 * Writes the figures of a run and of a level into their analytics records.
 */
#include "games/tunnel/flow/qel_analytics.h"

#include <utility>

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(QelGameResults);
REGISTER_COMPONENT_AS(LevelResults, "TunnelLevelResults");

void QelGameResults::DoRecord(AnayliticsJsonObject& json) {
    PostGameResults::DoRecord(json);
    // Each count is read and set to zero in one step, so the next run starts afresh, and a second
    // record without new counts would hold 0.
    json.Set("TotalShockwaves", std::exchange(_totalShockwaves, 0));
    json.Set("TotalStars", std::exchange(_totalStars, 0));
    json.Set("TotalWallsHit", std::exchange(_totalWallsHit, 0));
}

void LevelResults::Describe(Engine::Schema<LevelResults>& schema) {
    schema.Base<VuneEventBehaviour>().Field("reporter", &LevelResults::_reporter);
}

void LevelResults::DoRecord(AnayliticsJsonObject& json) {
    json.Set("Level", _level);
    json.Set("Duration", _duration);
    json.Set("Playthrough", _reporter->Playthrough());
}

}  // namespace ZorvikVune::Games::Rivizaru
