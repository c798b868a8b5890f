/*
 * Picks one sound of a list and posts it on the source; an empty list skips the pick.
 */
#include "games/framework/effects/random_sound.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace ZorvikVune::Games {

void PlayRandomSound(const Sounds& sounds, const Engine::Object& source) {
    if (!sounds.empty()) {
        Engine::PostSound(Engine::Random::Pick(sounds), source);
    }
}

}  // namespace ZorvikVune::Games
