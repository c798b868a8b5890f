#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// The arc of the tube that a pattern leaves free, in degrees: from the offset plus the one angle to it plus the other.
struct SafeAngles {
    // Any angle of the arc, in radians.
    float Pick() const { return (Engine::Random::Range(minAngle, maxAngle) + offset) * Engine::kDegToRad; }

    float minAngle = 0;
    float maxAngle = 360;
    float offset = 0;
};

// Picks angles of a safe arc for spawners that no MasterSpawner leads, anywhere round the tube once its timer is out.
class SpawnAngleManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpawnAngleManager>& schema);

    // In radians.
    float MasterAngle() const { return _masterAngle; }
    void SelectNewAngle() { _masterAngle = _safeAngles.Pick(); }

    SafeAngles GetSafeAngles() const { return _safeAngles; }
    void SetSafeAngles(SafeAngles angles) { _safeAngles = angles; }
    float GetAngleTimer() const { return _timer; }
    void SetAngleTimer(float seconds) { _timer = seconds; }

private:
    void EachFrame() override;

    float _timer = 0;
    bool _complexPatternLock = false;
    float _masterAngle = 0;
    SafeAngles _safeAngles;
};

}  // namespace ZorvikVune::Games::Rivizaru
