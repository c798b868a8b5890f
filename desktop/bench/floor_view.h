#pragma once

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "engine/render/painter.h"

namespace Desktop {

// Paints the floor and the robots on it, in the bench's units.
void PaintFloor(Engine::Painter& painter, const Bench& bench, const Palette& palette);

// A line on the floor that tells of a robot: its name, or its status beside the name.
struct FloorText {
    const Simulation::RobotSnapshot* robot = nullptr;
    std::string text;
    Engine::Box box;
    // As high as the letters reach, without the room between lines.
    Engine::Box letters;
    bool isStatus = false;
};

// What the floor shows that a text must keep off, unless it is the text's own robot: the robots, the selected one's
// ring, and the close-up of its matrix, which belongs to none.
struct FloorBody {
    const Simulation::RobotSnapshot* robot = nullptr;
    Engine::Box box;

    // A robot and its ring fill the circle in their box.
    bool isRound = false;
};

// The names and statuses that the floor shows, each beside its robot, and none over another or over a body not its own.
std::vector<FloorText> FloorTexts(const Bench& bench);
std::vector<FloorBody> FloorBodies(const Bench& bench);

// Where the selected robot's matrix is shown, large and upright: a corner of the floor, the first of those in which it
// covers the least of the robots and their names.
Engine::Box CloseUpPlace(const Bench& bench);

}  // namespace Desktop
