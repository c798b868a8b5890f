#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace ZorvikVune::Games {

using Sounds = std::vector<Engine::SoundEvent>;

// Posts any one of them, if there are any.
void PlayRandomSound(const Sounds& sounds, const Engine::Object& source);

}  // namespace ZorvikVune::Games
