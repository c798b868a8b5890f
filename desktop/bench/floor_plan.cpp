#include "desktop/bench/floor_plan.h"

#include <limits>
#include <queue>

#include "desktop/bench/layout.h"

namespace Desktop {
namespace {

using namespace BenchLayout;
using Simulation::LinkState;
using Simulation::RobotSnapshot;

constexpr float kCloseUpSide = 116;
constexpr float kCloseUpInset = 14;

// The floor is looked at in squares of this side, small beside a robot, so that of a crowd only those at the edge of
// a line's room need to be looked at one by one.
constexpr float kSquareSide = 8;
const int kSquaresAlongASide = static_cast<int>(std::ceil(kFloor.Size().x / kSquareSide));

// A line of a robot's name or status.
const Vec2 kLineSize(152, 26);
constexpr float kLineReach = kRobotRadius + 30;
// What a line keeps clear of the others' letters and bodies.
const Vec2 kLabelGap(4, 1);
// No body reaches further from a robot's place than the selected one's ring, and every one as far as a Vune.
constexpr float kFurthestBody = kRobotRadius + kRingGap;
const float kNearestBody = RadiusOf(Simulation::Model::Vune) - 0.01f;

std::string_view StatusOf(const RobotSnapshot& robot) {
    if (!robot.on) {
        return "off";
    }
    switch (robot.link) {
        case LinkState::Connecting:
            return "connecting";
        case LinkState::Updating:
            return "updating";
        case LinkState::Corrupt:
            return "corrupt";
        default:
            if (robot.asleep) {
                return "asleep";
            }
            return robot.firmwareIsBehind ? "old firmware" : "";
    }
}

// The line of a robot's name: below it, unless the wall is in the way, or above it.
Box LabelOf(Vec2 place, bool above = false) {
    const bool fitsBelow = place.y - kLineReach - 1.5f * kLineSize.y > kFloor.min.y;
    const float x = Engine::Clamp(place.x, kFloor.min.x + kLineSize.x / 2, kFloor.max.x - kLineSize.x / 2);
    return Box::Around({x, place.y + (fitsBelow != above ? -kLineReach : kLineReach)}, kLineSize);
}

Box LabelOf(const RobotSnapshot& robot, bool above = false) {
    return LabelOf(PlaceOf(robot), above);
}

// The corners where the close-up may go, in the order in which they are preferred.
constexpr std::array<Vec2, 4> kInwards{Vec2{1, -1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}};

Box CornerBox(Vec2 inward) {
    const Vec2 corner = kFloor.Center() - inward * kFloor.Size() / 2.0f;
    return Box::Around(corner + inward * (kCloseUpInset + kCloseUpSide / 2), Vec2(kCloseUpSide));
}

// The line beyond a robot's name, away from the robot, where its status goes.
Box StatusBeyond(const RobotSnapshot& robot, const Box& name) {
    const Vec2 nextLine(0, name.Size().y * Engine::Sign(name.min.y - PlaceOf(robot).y));
    return {name.min + nextLine, name.max + nextLine};
}

Box Grown(const Box& box, Vec2 by) {
    return {box.min - by, box.max + by};
}

float OverlapOf(const Box& a, const Box& b) {
    const Vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    return overlap.x * overlap.y;
}

// How far apart two boxes are.
float Apart(const Box& a, const Box& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

// How much of a robot standing there, with its ring, name and status, a box would cover, in 256ths of a square unit,
// so that what is added for a robot is taken away again exactly when it moves.
int64_t CoverBy(Vec2 place, const Box& box) {
    const Box label = LabelOf(place);
    const Vec2 line(0, label.Size().y);
    const float cover = OverlapOf(box, Box::Around(place, Vec2(2 * kRobotRadius + 32))) +
                        OverlapOf(box, {label.min - line, label.max + line});
    return std::llround(cover * 256);
}

// Whether the circle in a robot's box reaches into another box.
bool Reaches(const Box& body, const Box& box) {
    const Vec2 center = body.Center();
    return glm::distance(center, glm::clamp(center, box.min, box.max)) < body.Size().x / 2;
}

int SquareAlong(float units) {
    return std::clamp(static_cast<int>(std::floor(units / kSquareSide)), 0, kSquaresAlongASide - 1);
}

size_t SquareOf(Vec2 place) {
    const Vec2 along = place - kFloor.min;
    return static_cast<size_t>(SquareAlong(along.y) * kSquaresAlongASide + SquareAlong(along.x));
}

// The squares that a box reaches into, while the function returns true.
template <class Function>
bool EachSquare(const Box& box, Function function) {
    const Vec2 low = box.min - kFloor.min;
    const Vec2 high = box.max - kFloor.min;
    for (int row = SquareAlong(low.y); row <= SquareAlong(high.y); ++row) {
        for (int column = SquareAlong(low.x); column <= SquareAlong(high.x); ++column) {
            if (!function(static_cast<size_t>(row * kSquaresAlongASide + column))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The robots to be taken again, by their places in the order of the names, each once.
class FloorPlan::Queue {
public:
    explicit Queue(size_t robots) : _queued(robots + 1) {}

    bool IsEmpty() const { return _ranks.empty(); }
    void Add(size_t rank) {
        if (!_queued[rank]) {
            _queued[rank] = true;
            _ranks.push(rank);
        }
    }
    size_t Take() {
        const size_t rank = _ranks.top();
        _ranks.pop();
        _queued[rank] = false;
        return rank;
    }

private:
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> _ranks;
    std::vector<bool> _queued;
};

template <class Function>
bool FloorPlan::EachIn(const Box& box, Function function) const {
    return EachSquare(box, [&](size_t square) { return std::ranges::all_of(_standing[square].robots, function); });
}

void FloorPlan::Update(const std::vector<RobotSnapshot>& robots, std::span<const size_t> changed, size_t selected) {
    if (&robots != _robots || robots.size() != _spots.size()) {
        PlanAnew(robots, selected);
        return;
    }
    std::vector<size_t> moved(changed.begin(), changed.end());
    if (selected != _selected) {
        moved.push_back(_selected);
        moved.push_back(selected);
    }
    std::erase_if(moved, [&](size_t index) { return !Has(index); });
    if (moved.empty()) {
        return;
    }
    std::ranges::sort(moved);
    moved.erase(std::ranges::unique(moved).begin(), moved.end());
    ++_changes;

    // What they covered and the lines that they had may now leave room for others, and where they are now may not. A
    // robot that has changed where it stands only in what it says is taken again alone, and its lines from there.
    _selected = selected;
    Queue queue(_spots.size());
    std::vector<bool> near(_standing.size());
    const auto reconsider = [&](const Box& box) {
        EachSquare(ReachOf(box), [&](size_t square) {
            near[square] = true;
            return true;
        });
    };
    for (const size_t index : moved) {
        Spot& spot = _spots[index];
        spot.nameWidth.reset();
        spot.statusWidth.reset();
        if (BodyOf(index).box == spot.body) {
            queue.Add(Rank(index));
            continue;
        }
        reconsider(spot.body);
        for (const FloorText& line : spot.lines) {
            reconsider(line.letters);
        }
        std::erase(_standing[spot.square].robots, index);
        Survey(_standing[spot.square]);
        Count(spot.body.Center(), -1);
        spot.body = BodyOf(index).box;
        spot.square = SquareOf(spot.body.Center());
        _standing[spot.square].robots.push_back(index);
        Survey(_standing[spot.square]);
        Count(spot.body.Center(), 1);
        reconsider(spot.body);
    }
    const std::optional<Box> closeUpWas = ShownCloseUp();
    PlaceCloseUp();
    if (const std::optional<Box> closeUp = ShownCloseUp(); closeUp != closeUpWas) {
        for (const std::optional<Box>& place : {closeUpWas, closeUp}) {
            if (place) {
                reconsider(*place);
            }
        }
    }
    for (size_t square = 0; square < near.size(); ++square) {
        if (near[square]) {
            for (const size_t index : _standing[square].robots) {
                queue.Add(Rank(index));
            }
        }
    }
    Settle(queue);
    GatherTexts();
}

std::vector<FloorBody> FloorPlan::BodiesNear(const Box& box) const {
    std::vector<size_t> near;
    EachSquare(Grown(box, Vec2(kFurthestBody)), [&](size_t at) {
        const Square& square = _standing[at];
        if (Apart(square.places, box) < square.reach) {
            std::ranges::copy_if(square.robots, std::back_inserter(near),
                                 [&](size_t index) { return Reaches(_spots[index].body, box); });
        }
        return true;
    });
    std::ranges::sort(near);
    std::vector<FloorBody> bodies;
    for (const size_t index : near) {
        bodies.push_back(BodyOf(index));
    }
    if (_showsCloseUp && OverlapOf(_closeUpPlace, box) > 0) {
        bodies.push_back({nullptr, _closeUpPlace});
    }
    return bodies;
}

void FloorPlan::PlanAnew(const std::vector<RobotSnapshot>& robots, size_t selected) {
    _robots = &robots;
    _selected = selected;
    ++_changes;
    _spots.assign(robots.size(), {});
    _standing.assign(kSquaresAlongASide * kSquaresAlongASide, {});
    _named.assign(_standing.size(), {});
    _withLines.clear();
    _covers = {};
    for (size_t index = 0; index < robots.size(); ++index) {
        Spot& spot = _spots[index];
        spot.body = BodyOf(index).box;
        spot.square = SquareOf(spot.body.Center());
        _standing[spot.square].robots.push_back(index);
        Count(spot.body.Center(), 1);
    }
    for (Square& square : _standing) {
        Survey(square);
    }
    PlaceCloseUp();
    // In the order of the names, each is placed once and for all.
    const auto place = [&](size_t index) {
        _spots[index].lines = LinesFor(index);
        Put(index);
    };
    if (Has(selected)) {
        place(selected);
    }
    for (size_t index = 0; index < robots.size(); ++index) {
        if (index != selected) {
            place(index);
        }
    }
    GatherTexts();
}

void FloorPlan::Survey(Square& square) const {
    square.places = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    square.reach = 0;
    for (const size_t index : square.robots) {
        const Box& body = _spots[index].body;
        square.places = {glm::min(square.places.min, body.Center()), glm::max(square.places.max, body.Center())};
        square.reach = std::max(square.reach, body.Size().x / 2);
    }
}

FloorBody FloorPlan::BodyOf(size_t index) const {
    const RobotSnapshot& robot = (*_robots)[index];
    const float reach = RadiusOf(robot.model) + (index == _selected ? kRingGap : 0);
    return {&robot, Box::Around(PlaceOf(robot), Vec2(2 * reach)), true};
}

std::optional<Box> FloorPlan::ShownCloseUp() const {
    return _showsCloseUp ? std::optional(_closeUpPlace) : std::nullopt;
}

void FloorPlan::Count(Vec2 place, int64_t times) {
    for (size_t corner = 0; corner < kInwards.size(); ++corner) {
        _covers[corner] += times * CoverBy(place, CornerBox(kInwards[corner]));
    }
}

void FloorPlan::PlaceCloseUp() {
    _closeUpPlace = CornerBox(kInwards[static_cast<size_t>(std::ranges::min_element(_covers) - _covers.begin())]);
    const RobotSnapshot* selected = Has(_selected) ? &(*_robots)[_selected] : nullptr;
    _showsCloseUp = selected && selected->picture && *selected->picture != Simulation::Picture();
}

// A robot's lines lie no further from it than a line beyond its name, no further aside than a wall pushes them, and
// no wider than the widest measured; one not measured was kept from both sides by what lay on the middle of its lines.
Box FloorPlan::ReachOf(const Box& box) const {
    const float aside = std::max(kLineSize.x / 2 - kPlaceInset, 0.0f);
    const Vec2 reach(aside + _widestLine / 2, kLineReach + 1.5f * kLineSize.y);
    return Grown(box, reach + kLabelGap + 1.0f);
}

void FloorPlan::Reconsider(const Box& box, size_t after, Queue& queue) const {
    EachIn(ReachOf(box), [&](size_t index) {
        if (const size_t rank = Rank(index); rank >= after) {
            queue.Add(rank);
        }
        return true;
    });
}

// The robot's name, and beyond it its status, on the first side where they are free of the others' bodies and of the
// lines of those before it. A line is laid out only once the middle of its room is free.
std::vector<FloorText> FloorPlan::LinesFor(size_t index) {
    const RobotSnapshot& robot = (*_robots)[index];
    Spot& spot = _spots[index];
    const std::string_view status = StatusOf(robot);
    const auto middleIsClear = [&](const Box& box) {
        return IsClear(index, Box::Around(box.Center(), {0, kFloorTextStyle.size}));
    };
    const auto measure = [&](std::optional<float>& width, std::string_view text) {
        if (!width) {
            width = Engine::MeasureText(text, kFloorTextStyle).x;
            _widestLine = std::max(_widestLine, *width);
        }
        return *width;
    };
    for (const bool otherSide : {false, true}) {
        const Box name = LabelOf(robot, otherSide);
        const Box beyond = StatusBeyond(robot, name);
        if (!middleIsClear(name) || (!status.empty() && !middleIsClear(beyond))) {
            continue;
        }
        std::vector<FloorText> lines;
        const auto add = [&](std::string_view text, const Box& box, float width, bool isStatus) {
            lines.push_back(
                {&robot, std::string(text), box, Box::Around(box.Center(), {width, kFloorTextStyle.size}), isStatus});
        };
        add(robot.name, name, measure(spot.nameWidth, robot.name), false);
        if (!status.empty()) {
            add(status, beyond, measure(spot.statusWidth, status), true);
        }
        if (std::ranges::all_of(lines, [&](const FloorText& line) { return IsFree(index, line.letters); })) {
            return lines;
        }
    }
    return {};
}

bool FloorPlan::IsFree(size_t index, const Box& letters) const {
    return kFloor.Contains(letters.min) && kFloor.Contains(letters.max) && IsClear(index, letters);
}

// Of the lines of those before it, and of the others' bodies.
bool FloorPlan::IsClear(size_t index, const Box& letters) const {
    const Box room = Grown(letters, kLabelGap);
    const size_t rank = Rank(index);
    const bool clearOfLines = EachSquare(room, [&](size_t square) {
        return std::ranges::none_of(_named[square], [&](size_t other) {
            return Rank(other) < rank && std::ranges::any_of(_spots[other].lines, [&](const FloorText& line) {
                       return OverlapOf(room, line.letters) > 0;
                   });
        });
    });
    if (!clearOfLines || (_showsCloseUp && OverlapOf(_closeUpPlace, room) > 0)) {
        return false;
    }
    // A square whose robots all stand where even the smallest body would reach into the room covers it; of those that
    // stand round that, each is looked at.
    const Box across = Grown(room, {kNearestBody, 0});
    const Box upright = Grown(room, {0, kNearestBody});
    const auto isClearIn = [&](size_t at) {
        const Square& square = _standing[at];
        const auto isOther = [&](size_t other) { return other != index; };
        if (Apart(square.places, room) >= square.reach || std::ranges::none_of(square.robots, isOther)) {
            return true;
        }
        if (across.Contains(square.places.min) && across.Contains(square.places.max)) {
            return false;
        }
        if (upright.Contains(square.places.min) && upright.Contains(square.places.max)) {
            return false;
        }
        return std::ranges::none_of(square.robots,
                                    [&](size_t other) { return isOther(other) && Reaches(_spots[other].body, room); });
    };
    // In a crowd the room is most often covered from within, so that is looked at first.
    return EachSquare(Grown(room, Vec2(kNearestBody)), isClearIn) &&
           EachSquare(Grown(room, Vec2(kFurthestBody)), isClearIn);
}

// Takes the robots in the order of their names; one whose lines move sends those after it that they may meet to be
// taken again.
void FloorPlan::Settle(Queue& queue) {
    while (!queue.IsEmpty()) {
        const size_t rank = queue.Take();
        const size_t index = rank == 0 ? _selected : rank - 1;
        std::vector<FloorText> lines = LinesFor(index);
        Spot& spot = _spots[index];
        const bool moves = !std::ranges::equal(lines, spot.lines, {}, &FloorText::letters, &FloorText::letters);
        if (moves) {
            for (const FloorText& line : spot.lines) {
                Reconsider(line.letters, rank + 1, queue);
            }
        }
        Take(index);
        spot.lines = std::move(lines);
        Put(index);
        if (moves) {
            for (const FloorText& line : spot.lines) {
                Reconsider(line.letters, rank + 1, queue);
            }
        }
    }
}

void FloorPlan::Put(size_t index) {
    const std::vector<FloorText>& lines = _spots[index].lines;
    if (lines.empty()) {
        return;
    }
    _withLines.insert(index);
    for (const FloorText& line : lines) {
        EachSquare(line.letters, [&](size_t square) {
            if (_named[square].empty() || _named[square].back() != index) {
                _named[square].push_back(index);
            }
            return true;
        });
    }
}

void FloorPlan::Take(size_t index) {
    if (_withLines.erase(index) == 0) {
        return;
    }
    for (const FloorText& line : _spots[index].lines) {
        EachSquare(line.letters, [&](size_t square) {
            std::erase(_named[square], index);
            return true;
        });
    }
}

void FloorPlan::GatherTexts() {
    _texts.clear();
    const auto gather = [&](size_t index) {
        _texts.insert(_texts.end(), _spots[index].lines.begin(), _spots[index].lines.end());
    };
    if (_withLines.contains(_selected)) {
        gather(_selected);
    }
    for (const size_t index : _withLines) {
        if (index != _selected) {
            gather(index);
        }
    }
}

}  // namespace Desktop
