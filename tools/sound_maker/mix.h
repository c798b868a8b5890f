#pragma once

#include <string>

#include "tools/sound_maker/tone.h"

namespace SoundMaker {

// The whole sound at its level. Empty if the recipe makes only silence.
Samples Mix(const Recipe& recipe);

// As a 16-bit mono WAVE file.
std::string EncodeWave(const Samples& samples);

}  // namespace SoundMaker
