#pragma once

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "engine/render/painter.h"

namespace Desktop {

// Paints the floor, its robots, and their names where the bench's plan of the floor has them, in the bench's units.
void PaintFloor(Engine::Painter& painter, const Bench& bench, const Palette& palette);

}  // namespace Desktop
