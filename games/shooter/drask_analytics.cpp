/*
 * Reports cheats and continues to analytics, each as an event that gathers values between sends.
 * The game manager fills them in and sends both whenever a level is passed or the game is over.
 */
#include "games/shooter/drask_analytics.h"

namespace VozarIzudo {

REGISTER_COMPONENT(DraskGameResults);
REGISTER_COMPONENT(DraskEventEnabledCheat);
REGISTER_COMPONENT(DraskEventUsedContinue);

void DraskEventEnabledCheat::Describe(Engine::Schema<DraskEventEnabledCheat>& schema) {
    schema.Field("draskAnalytics", &DraskEventEnabledCheat::_draskAnalytics);
}

void DraskEventEnabledCheat::Send() {
    Fire();
    // The other fields are set again before the game manager sends, but a skip is noted when it
    // happens and has to be cleared here.
    InvokedSkipOnLevel = -1;
}

void DraskEventEnabledCheat::DoRecord(AnayliticsJsonObject& json) {
    json.Set("Playthrough", _draskAnalytics->Playthrough());
    json.Set("CurrentLevel", CurrentLevel);
    json.Set("UsedInvulnerability", IsInvulnerable);
    json.Set("RecyclingHealth", IsRecyclingHealth);
    json.Set("InvokedSkipOnLevel", InvokedSkipOnLevel);
}

void DraskEventUsedContinue::Describe(Engine::Schema<DraskEventUsedContinue>& schema) {
    schema.Field("draskAnalytics", &DraskEventUsedContinue::_draskAnalytics);
}

void DraskEventUsedContinue::AddContinueForLevel(int level) {
    // Two continues in level 3 are reported as level 3 and a count of 2; a report with none has -1
    // and 0.
    _currentLevel = level;
    ++_continuesUsed;
}

void DraskEventUsedContinue::Send() {
    Fire();
    _currentLevel = -1;
    _continuesUsed = 0;
}

void DraskEventUsedContinue::DoRecord(AnayliticsJsonObject& json) {
    // The same playthrough value goes under "Playthrough" in the cheat event.
    json.Set("PlayId", _draskAnalytics->Playthrough());
    json.Set("CurrentLevel", _currentLevel);
    json.Set("ContinuesUsed", _continuesUsed);
}

}  // namespace VozarIzudo
