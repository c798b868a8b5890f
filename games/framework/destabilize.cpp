/*
 * Looks for an active toy once a second, so one that appears later is dealt with at the next
 * round, and ends once the setter is gone.
 */
#include "games/framework/destabilize.h"

namespace ZorvikVune::Games {

namespace {

constexpr float kPeriodSeconds = 1;

}  // namespace

Engine::Routine Destabilize(Engine::Ref<RamExtensions::ToyStabilizationSetter> setter) {
    while (setter) {
        if (setter->ActiveToy()) {
            setter->SetIsStabilizationOn(false);
        }
        co_await Engine::Seconds(kPeriodSeconds);
    }
}

}  // namespace ZorvikVune::Games
