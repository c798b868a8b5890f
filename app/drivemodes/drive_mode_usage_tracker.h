#pragma once

#include "engine/scene/component.h"

namespace DriveModes {

// Measures the time spent driving during one visit of a mode. At the visit's end it adds that to the stored total and
// reports it.
class DriveModeUsageTracker final : public Engine::Component {
public:
    enum class DriveModes { Blocks, Face, Golf, Joystick, Kick, Scream, Slingshot, Tilt };

    static void Describe(Engine::Schema<DriveModeUsageTracker>& schema);

    void StartTracking() { _activelyTracking = true; }
    void StopTracking() { _activelyTracking = false; }

private:
    void WhenCreated() override { _lifecycleAwakeTime = Engine::Time::Wall(); }
    void EachFrame() override;
    void WhenDestroyed() override;

    DriveModes _driveMode = DriveModes::Blocks;
    bool _activelyTracking = false;
    double _driveModeDurationThisLifecycle = 0;
    Engine::Time::WallTime _lifecycleAwakeTime;
};

ENUM_NAMES(DriveModeUsageTracker::DriveModes, Blocks, Face, Golf, Joystick, Kick, Scream, Slingshot, Tilt);

}  // namespace DriveModes
