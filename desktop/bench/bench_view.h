#pragma once

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "engine/render/painter.h"

namespace Desktop {

// Paints the whole bench, in its own units.
void PaintBench(Engine::Painter& painter, const Bench& bench, const Palette& palette);

}  // namespace Desktop
