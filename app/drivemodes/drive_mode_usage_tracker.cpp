/*
 * Adds up frame times while tracking is on, and settles the account once, when the component is
 * destroyed. StartTracking and StopTracking merely flip a flag that EachFrame reads, so repeated
 * calls do no harm and separate stretches of driving run into one sum.
 */
#include "app/drivemodes/drive_mode_usage_tracker.h"

#include "app/shell/dialogs/rating_prompt.h"
#include "engine/device/analytics.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace DriveModes {

REGISTER_COMPONENT(DriveModeUsageTracker);

void DriveModeUsageTracker::Describe(Engine::Schema<DriveModeUsageTracker>& schema) {
    schema.Field("driveMode", &DriveModeUsageTracker::_driveMode)
        .Operation("StartTracking", &DriveModeUsageTracker::StartTracking)
        .Operation("StopTracking", &DriveModeUsageTracker::StopTracking);
}

void DriveModeUsageTracker::EachFrame() {
    if (_activelyTracking) {
        _driveModeDurationThisLifecycle += Engine::Time::Delta();
    }
}

void DriveModeUsageTracker::WhenDestroyed() {
    // The total is read only now, as another tracker may have added to it during this visit.
    auto& preferences = Engine::Use<Engine::Preferences>();
    const double total =
        preferences.GetFloat(RateAppPrompt::kAggregateDriveDurationPrefsKey) + _driveModeDurationThisLifecycle;
    // The sum is made in double and narrowed here, as the preference holds a float. The key
    // belongs to the rating prompt.
    preferences.SetFloat(RateAppPrompt::kAggregateDriveDurationPrefsKey, static_cast<float>(total));

    // A visit without driving sends no event; its total was written back unchanged.
    if (_driveModeDurationThisLifecycle > 0) {
        // Counted from creation by wall time, so it includes the time when tracking was off.
        const std::chrono::duration<double> onScreen = Engine::Time::Wall() - _lifecycleAwakeTime;
        Engine::Use<Engine::Analytics>().LogEvent("DriveModeUsage",
                                                  {{"Duration", fmt::format("{:.2f}", _driveModeDurationThisLifecycle)},
                                                   {"DriveMode", Engine::EnumName(_driveMode)},
                                                   {"TimeOnScreen", fmt::format("{:.2f}", onScreen.count())}});
    }
}

}  // namespace DriveModes
