/*
 * Picks a new angle from the whole circle when a timer runs out.
 */
#include "games/tunnel/track/safe_angles.h"

#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(SpawnAngleManager);

void SpawnAngleManager::Describe(Engine::Schema<SpawnAngleManager>& schema) {
    schema.Pausable()
        .Field("timer", &SpawnAngleManager::_timer)
        .Field("complexPatternLock", &SpawnAngleManager::_complexPatternLock)
        .Operation("SelectNewAngle", &SpawnAngleManager::SelectNewAngle)
        .Operation("SetAngleTimer", &SpawnAngleManager::SetAngleTimer);
}

void SpawnAngleManager::EachFrame() {
    // The lock is tested first, so the timer stands still while it is set. The arc is reset before
    // the pick, or the angle would still come from the old one. SetAngleTimer starts the next
    // wait.
    if (!_complexPatternLock && CountDown(_timer)) {
        _safeAngles = {};
        SelectNewAngle();
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
