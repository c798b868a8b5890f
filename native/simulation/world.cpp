/*
 * Runs the simulated floor in fixed ticks, under one lock. Only robots in the sorted list
 * _stirring are advanced; the others are filed by the square they stand on, until a call or a
 * robot in reach wakes them. A tick moves the robots, parts those that touch, lets the radios act
 * and then files those that have come to rest. Step turns elapsed time into ticks and delivers the
 * radios' calls with the lock released, and StartClock has a thread call Step in real time.
 * Changed robots are noted along the way for TakeChanged to hand over.
 */
#include "native/simulation/world.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "native/simulation/simulation.h"

namespace Simulation {
namespace {

constexpr double kTickSeconds = std::chrono::duration<double>(World::kTick).count();
// After the machine has been suspended, the robots go on from where they were.
constexpr double kLongestRealStepSeconds = 0.25;
constexpr float kStartRingMetres = 1.2f;
// A robot reaches only those in its own square of the floor and the eight round it.
constexpr float kSquareMetres = 2 * kRobotRadiusMetres;
// 4 / 0.48 is 8.33, so there are nine squares, the last of them cut short by the wall.
constexpr int kSquaresAlongASide = static_cast<int>(kFloorSideMetres / kSquareMetres) + 1;

int SquareAlong(float metres) {
    // The middle of the floor, 0, gives 2 / 0.48 = 4.17 and so square 4. The clamp takes in places
    // on or past a wall, as a robot may overshoot before KeepInsideWalls runs.
    const int square = static_cast<int>(std::floor((metres + kFloorSideMetres / 2) / kSquareMetres));
    return std::clamp(square, 0, kSquaresAlongASide - 1);
}

// Made as the library loads, so that it outlives every static object of the program.
World world;

}  // namespace

World& World::Instance() {
    return world;
}

World::World() {
    Reset(DefaultRobots());
}

// The result has the order of the list, so the number placed so far is also the index of the setup
// in hand, which the errors carry. The set of names only views the strings in setups.
std::vector<Robot> World::Place(const std::vector<RobotSetup>& setups) {
    std::vector<Robot> placed;
    placed.reserve(setups.size());
    std::unordered_set<std::string_view> names;
    for (const RobotSetup& setup : setups) {
        const size_t index = placed.size();
        if (index == kMostRobots) {
            throw RobotSetupError(index, fmt::format("the floor holds at most {} robots", kMostRobots));
        }
        if (!names.insert(setup.name).second) {
            throw RobotSetupError(index, fmt::format("two robots are called '{}'", setup.name));
        }
        // The first in the middle, and the others in a ring round it.
        glm::vec2 position;
        if (index > 0) {
            // An index above 0 means at least two setups, so the divisor is not zero. With five
            // robots the ring places are at 1/8, 3/8, 5/8 and 7/8 of a turn, the first of them at
            // about (-0.85, 0.85).
            const float turns = (static_cast<float>(index) - 0.5f) / static_cast<float>(setups.size() - 1);
            const float angle = 2 * std::numbers::pi_v<float> * turns;
            position = glm::vec2(-std::sin(angle), std::cos(angle)) * kStartRingMetres;
        }
        try {
            placed.emplace_back(setup, position);
        } catch (const std::invalid_argument& fault) {
            throw RobotSetupError(index, fault.what());
        }
    }
    return placed;
}

void World::Reset(const std::vector<RobotSetup>& setups) {
    // Place may throw, so it comes before anything is altered; a refused list leaves the world as
    // it was.
    std::vector<Robot> placed = Place(setups);
    // The radios are told while the old robots still exist.
    for (const auto& radio : _radios) {
        radio->ForgetRobots();
    }
    robots = std::move(placed);
    // All begin awake, and those with nothing to do are still after the first tick.
    _stirring.resize(robots.size());
    std::iota(_stirring.begin(), _stirring.end(), size_t{0});
    _stillness.assign(robots.size(), {});
    _stillBySquare.assign(kSquaresAlongASide * kSquaresAlongASide, {});
    _changed.clear();
    // Stands for every index, so the old entries of _changed, which may lie beyond the new list,
    // can go.
    _allChanged = true;
    _byName.clear();
    for (size_t index = 0; index < robots.size(); ++index) {
        _byName.emplace(robots[index].name, index);
    }
    bluetooth = Bluetooth::On;
    voice.reset();
    // Drops the part of a tick still owed. When a callback resets the world, this also ends the
    // loop of the Step that made the call.
    _secondsOwed = 0;
}

Robot* World::Find(std::string_view name) {
    const auto found = _byName.find(name);
    if (found == _byName.end()) {
        return nullptr;
    }
    // The caller may change the robot through the pointer, and a still one would not be advanced.
    // The pointer lasts until the next Reset and is to be used under the lock.
    Wake(found->second);
    return &robots[found->second];
}

std::vector<size_t> World::TakeChanged() {
    std::vector<size_t> changed;
    if (std::exchange(_allChanged, false)) {
        changed.resize(robots.size());
        std::iota(changed.begin(), changed.end(), size_t{0});
        // The flags must be cleared along with the list, in both branches, or NoteChange would
        // take these robots for already listed and leave them out from then on.
        for (Stillness& stillness : _stillness) {
            stillness.changed = false;
        }
    } else {
        changed = std::exchange(_changed, {});
        std::ranges::sort(changed);
        for (const size_t index : changed) {
            _stillness[index].changed = false;
        }
    }
    _changed.clear();
    return changed;
}

void World::Step(double seconds) {
    auto lock = Lock();
    // The margin keeps a step of a whole number of ticks from falling one short by rounding.
    for (_secondsOwed += seconds; _secondsOwed > kTickSeconds - 1e-9;) {
        _secondsOwed -= kTickSeconds;
        Tick();
        // By index, as a call may attach another radio.
        for (size_t index = 0; index < _radios.size(); ++index) {
            while (const auto call = _radios[index]->TakeDueCall()) {
                // A callback may call back into the simulation, which takes this lock. Other
                // threads can get in here too, so nothing found before the call is relied on after
                // it.
                lock.unlock();
                call();
                lock.lock();
            }
        }
    }
}

void World::StartClock() {
    const auto lock = Lock();
    if (std::exchange(_realTime, true)) {
        return;
    }
    _clock = std::jthread([this](const std::stop_token& stop) {
        for (auto last = std::chrono::steady_clock::now(); !stop.stop_requested();) {
            std::this_thread::sleep_for(kTick);
            const auto now = std::chrono::steady_clock::now();
            // The time really passed is used, not kTick, so a late wake-up is made up for. After a
            // pause of ten seconds only 0.25 s are run.
            Step(std::min(std::chrono::duration<double>(now - last).count(), kLongestRealStepSeconds));
            last = now;
        }
    });
}

void World::StopClock() {
    // Emptying the jthread asks it to stop and joins it. That has to happen before the lock is
    // taken, since the thread may be waiting for the same lock in Step.
    _clock = {};
    const auto lock = Lock();
    _realTime = false;
}

void World::Tick() {
    _now += kTick;
    for (const size_t index : _stirring) {
        robots[index].Advance(static_cast<float>(kTickSeconds));
    }
    if (std::ranges::any_of(_stirring, [&](size_t index) { return robots[index].body.Velocity() != 0; })) {
        // Must come before the loops below, as it inserts into _stirring and would invalidate
        // their iterators.
        WakeThoseInReach();
        for (auto robot = _stirring.begin(); robot != _stirring.end(); ++robot) {
            Body& body = robots[*robot].body;
            for (auto other = robot + 1; other != _stirring.end(); ++other) {
                if (body.PushApart(robots[*other].body)) {
                    _stillness[*robot].pushed = _stillness[*other].pushed = true;
                }
            }
            // By now this robot has been tried against those before and after it, so no later push
            // in this tick can put it through a wall.
            if (body.KeepInsideWalls()) {
                _stillness[*robot].pushed = true;
            }
        }
    }
    for (const auto& radio : _radios) {
        radio->Tick();
    }
    // Last, so that it judges the links and positions that the radios leave behind.
    LetSettle();
}

void World::NoteChange(size_t index) {
    // The flag keeps an index from being listed twice before TakeChanged collects it.
    if (!std::exchange(_stillness[index].changed, true)) {
        _changed.push_back(index);
    }
}

void World::Wake(size_t index) {
    // Ahead of the early return, so that a robot already awake is reported as well.
    NoteChange(index);
    Stillness& stillness = _stillness[index];
    if (std::exchange(stillness.stirring, true)) {
        return;
    }
    // Uses the square stored when the robot settled, where its index was filed, and not its
    // present position.
    std::erase(_stillBySquare[stillness.square], index);
    // Keeps the list in index order, so the order in which robots are moved and pushed does not
    // depend on who woke first.
    _stirring.insert(std::ranges::lower_bound(_stirring, index), index);
}

void World::WakeThoseInReach() {
    // Gathered first, because Wake changes both lists being walked here. A still robot near two
    // others appears twice, and the second Wake does nothing more to the lists.
    std::vector<size_t> inReach;
    for (const size_t index : _stirring) {
        const glm::vec2 place = robots[index].body.Position();
        const int x = SquareAlong(place.x);
        const int y = SquareAlong(place.y);
        for (int row = std::max(0, y - 1); row <= std::min(kSquaresAlongASide - 1, y + 1); ++row) {
            for (int column = std::max(0, x - 1); column <= std::min(kSquaresAlongASide - 1, x + 1); ++column) {
                const auto& still = _stillBySquare[static_cast<size_t>(row * kSquaresAlongASide + column)];
                inReach.insert(inReach.end(), still.begin(), still.end());
            }
        }
    }
    for (const size_t index : inReach) {
        Wake(index);
    }
}

// A robot pushed in this tick stays awake for the next, so that what it was pushed into is pushed in turn.
void World::LetSettle() {
    // Packs those that stay awake to the front in place, which keeps their order; kept never
    // passes place.
    size_t kept = 0;
    for (size_t place = 0; place < _stirring.size(); ++place) {
        const size_t index = _stirring[place];
        const Robot& robot = robots[index];
        Stillness& stillness = _stillness[index];
        NoteChange(index);
        const bool pushed = std::exchange(stillness.pushed, false);
        // A linked robot stays awake even when at rest, so it is still advanced in each tick.
        if (robot.link != LinkState::Disconnected || !robot.body.IsAtRest() || pushed) {
            _stirring[kept++] = index;
            continue;
        }
        stillness.stirring = false;
        stillness.square = SquareOf(robot.body.Position());
        _stillBySquare[stillness.square].push_back(index);
    }
    _stirring.resize(kept);
}

size_t World::SquareOf(glm::vec2 position) {
    // Row by row, as WakeThoseInReach counts them: the middle of the floor is 4 * 9 + 4 = 40.
    return static_cast<size_t>(SquareAlong(position.y) * kSquaresAlongASide + SquareAlong(position.x));
}

}  // namespace Simulation
