/*
 * Turns the enable and disable callbacks into sounds: each posts its own event, set in the
 * component's data, on the object that carries the component, with no state kept in between.
 */
#include "games/framework/effects/play_sound_on_enable.h"

#include "engine/audio/audio.h"

namespace ZorvikVune::Games {

REGISTER_COMPONENT(PlaySoundOnEnable);

void PlaySoundOnEnable::Describe(Engine::Schema<PlaySoundOnEnable>& schema) {
    schema.Field("audioEnableEventName", &PlaySoundOnEnable::_audioEnableEventName)
        .Field("audioDisableEventName", &PlaySoundOnEnable::_audioDisableEventName);
}

void PlaySoundOnEnable::WhenEnabled() {
    Engine::PostSound(_audioEnableEventName, Owner());
}

void PlaySoundOnEnable::WhenDisabled() {
    Engine::PostSound(_audioDisableEventName, Owner());
}

}  // namespace ZorvikVune::Games
