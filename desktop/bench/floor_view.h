#pragma once

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "engine/render/painter.h"

namespace Desktop {

// Paints the floor and the robots on it, in the bench's units.
void PaintFloor(Engine::Painter& painter, const Bench& bench, const Palette& palette);

// Where the selected robot's matrix is shown, large and upright: a corner of the floor, the first of those in which it
// covers the least of the robots and their names.
Engine::Box CloseUpPlace(const Bench& bench);

}  // namespace Desktop
