/*
 * Hands the scene's music and effects levels to the Audio system when enabled, and sets both back
 * to 0 dB when disabled.
 */
#include "engine/audio/mix_levels.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(MixLevels);

void MixLevels::Describe(Schema<MixLevels>& schema) {
    schema.Field("music", &MixLevels::_music).Field("effects", &MixLevels::_effects);
}

void MixLevels::WhenEnabled() {
    Use<Audio>().SetSceneLevels(_music, _effects);
}

void MixLevels::WhenDisabled() {
    Use<Audio>().SetSceneLevels(0, 0);
}

}  // namespace Engine
