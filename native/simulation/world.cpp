#include "native/simulation/world.h"

#include <numbers>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

namespace Simulation {
namespace {

constexpr double kTickSeconds = std::chrono::duration<double>(World::kTick).count();
// After the machine has been suspended, the robots go on from where they were.
constexpr double kLongestRealStepSeconds = 0.25;
constexpr float kStartRingMetres = 1.2f;

// Made as the library loads, so that it outlives every static object of the program.
World world;

}  // namespace

World& World::Instance() {
    return world;
}

World::World() {
    Reset(DefaultRobots());
}

std::vector<Robot> World::Place(const std::vector<RobotSetup>& setups) {
    std::vector<Robot> placed;
    placed.reserve(setups.size());
    std::unordered_set<std::string_view> names;
    for (const RobotSetup& setup : setups) {
        const size_t index = placed.size();
        if (!names.insert(setup.name).second) {
            throw RobotSetupError(index, fmt::format("two robots are called '{}'", setup.name));
        }
        // The first in the middle, and the others in a ring round it.
        glm::vec2 position;
        if (index > 0) {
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
    std::vector<Robot> placed = Place(setups);
    for (const auto& radio : _radios) {
        radio->ForgetRobots();
    }
    robots = std::move(placed);
    bluetooth = Bluetooth::On;
    voice.reset();
    _secondsOwed = 0;
}

Robot* World::Find(std::string_view name) {
    const auto found = std::ranges::find(robots, name, &Robot::name);
    return found == robots.end() ? nullptr : &*found;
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
            Step(std::min(std::chrono::duration<double>(now - last).count(), kLongestRealStepSeconds));
            last = now;
        }
    });
}

void World::StopClock() {
    _clock = {};
    const auto lock = Lock();
    _realTime = false;
}

void World::Tick() {
    _now += kTick;
    for (Robot& robot : robots) {
        robot.Advance(static_cast<float>(kTickSeconds));
    }
    if (std::ranges::any_of(robots, [](const Robot& robot) { return robot.body.Velocity() != 0; })) {
        for (auto robot = robots.begin(); robot != robots.end(); ++robot) {
            for (auto other = robot + 1; other != robots.end(); ++other) {
                robot->body.PushApart(other->body);
            }
            robot->body.KeepInsideWalls();
        }
    }
    for (const auto& radio : _radios) {
        radio->Tick();
    }
}

}  // namespace Simulation
