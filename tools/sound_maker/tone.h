#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound_maker/recipe.h"

namespace SoundMaker {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// How many times faster than the sample rate a tone that could alias is made, and then brought down to it.
constexpr int kOversampling = 4;

// A wave's edges, a modulator's sidebands and what a drive adds reach past half the sample rate, and made at it they
// would fold back as tones that are not harmonics of the pitch. A sine and a noise alone have nothing to fold.
bool CanAlias(const Timbre& timbre);

// One tone, with its release. The seed decides its noise.
Samples RenderTone(const Timbre& timbre, const Tone& tone, uint32_t seed, int oversampling = kOversampling);

}  // namespace SoundMaker
