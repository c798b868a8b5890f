#pragma once

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "engine/render/painter.h"

namespace Desktop {

// Paints the floor and the robots on it, in the bench's units.
void PaintFloor(Engine::Painter& painter, const Bench& bench, const Palette& palette);

}  // namespace Desktop
