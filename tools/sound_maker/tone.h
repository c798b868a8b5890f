#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound_maker/recipe.h"

namespace SoundMaker {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// One tone, with its release. The seed decides its noise.
Samples RenderTone(const Timbre& timbre, const Tone& tone, uint32_t seed);

}  // namespace SoundMaker
