#pragma once

#include "tools/sound_maker/tone.h"

namespace SoundMaker {

// The whole sound at its level. Empty if the recipe makes only silence. `unlimited` gets it at the same gain before
// its peaks were limited, so that what limiting did can be measured.
Samples Mix(const Recipe& recipe, Samples* unlimited = nullptr);

}  // namespace SoundMaker
