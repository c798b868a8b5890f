#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_layout.h"
#include "native/simulation/simulation.h"

namespace Desktop {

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

inline const Engine::TextStyle kFloorTextStyle{.size = 22, .weight = Engine::FontWeight::Medium};

// Where the names and statuses lie on the bench's floor, each beside its robot and none over another or over a body
// not its own, and the corner that the selected robot's matrix is shown in.
//
// The selected robot's name goes first, then the others' in the order of the list. Each goes below its robot, or above
// it where that is in the way, and is left out where neither side is free. Only what is near decides where a name
// goes, so the plan is kept from frame to frame and mended where robots have changed: a robot that moves reconsiders
// the names round it, and those that then move reconsider theirs, while the rest of the floor is not looked at.
class FloorPlan {
public:
    // The robots as they are now, the places in the list of those that changed since the last call, and the selected
    // one's place, or the list's size for none. A list of another length is planned anew.
    void Update(const std::vector<Simulation::RobotSnapshot>& robots, std::span<const size_t> changed, size_t selected);

    // The selected robot's lines first, then the others' in the order of the list, each name before its status.
    const std::vector<FloorText>& Texts() const { return _texts; }
    // Those of the robots and the close-up whose boxes reach into this one.
    std::vector<FloorBody> BodiesNear(const Engine::Box& box) const;

    // The corner of the floor in which the close-up covers the least of the robots and their names; the first of
    // those that cover as little.
    const Engine::Box& CloseUpPlace() const { return _closeUpPlace; }
    bool ShowsCloseUp() const { return _showsCloseUp; }

    // How many updates have found something to change: while it stays the same, so does all of the above.
    size_t Changes() const { return _changes; }

private:
    // A robot's place in the floor's squares, and the boxes of the lines that it was given, if any.
    struct Spot {
        size_t square = 0;
        Engine::Box body;
        std::vector<FloorText> lines;
        // The widths of its name's and status's letters, once measured: only a robot with room for a name has it laid
        // out.
        std::optional<float> nameWidth;
        std::optional<float> statusWidth;
    };

    void PlanAnew(const std::vector<Simulation::RobotSnapshot>& robots, size_t selected);
    size_t Rank(size_t index) const { return index == _selected ? 0 : index + 1; }
    bool Has(size_t index) const { return index < _robots->size(); }
    FloorBody BodyOf(size_t index) const;
    std::optional<Engine::Box> ShownCloseUp() const;
    // Adds, or takes away, what a robot standing there covers of each corner.
    void Count(Engine::Vec2 place, int64_t times);
    void PlaceCloseUp();

    // Calls the function with each robot standing in a square that the box reaches into, while it returns true.
    template <class Function>
    bool EachIn(const Engine::Box& box, Function function) const;
    // Those that might place a line, or be kept from one, in the box.
    class Queue;
    Engine::Box ReachOf(const Engine::Box& box) const;
    void Reconsider(const Engine::Box& box, size_t after, Queue& queue) const;
    std::vector<FloorText> LinesFor(size_t index);
    bool IsFree(size_t index, const Engine::Box& letters) const;
    bool IsClear(size_t index, const Engine::Box& letters) const;
    void Settle(Queue& queue);
    void Put(size_t index);
    void Take(size_t index);
    void GatherTexts();

    const std::vector<Simulation::RobotSnapshot>* _robots = nullptr;
    size_t _selected = 0;
    std::vector<Spot> _spots;
    // The robots that stand in a square of the floor, the box round their places, and the furthest that one reaches.
    struct Square {
        std::vector<size_t> robots;
        Engine::Box places;
        float reach = 0;
    };

    void Survey(Square& square) const;

    std::vector<Square> _standing;
    std::vector<std::vector<size_t>> _named;  // The robots with a line that reaches into each square.
    std::set<size_t> _withLines;
    float _widestLine = 0;
    std::array<int64_t, 4> _covers{};
    Engine::Box _closeUpPlace;
    bool _showsCloseUp = false;
    std::vector<FloorText> _texts;
    size_t _changes = 0;
};

}  // namespace Desktop
