/*
 * Gives callers on any thread plain functions over the one World. Most calls go through WithWorld,
 * which holds the world's lock while an action runs, or through WithRobot, which also looks up a
 * robot by name. Step, StartClock and StopClock go straight to the World, which does its own
 * locking there. Results leave as copies, so a caller holds nothing that a later tick could
 * change.
 */
#include "native/simulation/simulation.h"

#include <stdexcept>

#include <fmt/format.h>

#include "native/simulation/world.h"

namespace Simulation {
namespace {

// The plain auto return type drops references, so an action's result is copied or moved out before
// the lock is released.
template <class Action>
auto WithWorld(Action action) {
    const auto lock = World::Instance().Lock();
    return action(World::Instance());
}

// Find also wakes the robot, so that the next tick advances it and the next Refresh reports it,
// even if the action only reads.
template <class Action>
auto WithRobot(std::string_view name, Action action) {
    return WithWorld([&](World& world) {
        Robot* robot = world.Find(name);
        if (!robot) {
            throw std::invalid_argument(fmt::format("no robot is called '{}'", name));
        }
        return action(*robot);
    });
}

// Called inside the actions, so an unknown robot is reported before a bad number.
float Finite(float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("{} is not a finite number", value));
    }
    return value;
}

}  // namespace

std::vector<RobotSetup> DefaultRobots() {
    return {{"ZV-01AB", -48}, {"ZJ-4F2A", -55}, {"DX-77C0", -62}, {"ZORVIK-RGB", -66}, {"JX-9C3D", -58}};
}

// Builds the robots just as Reset would and drops them; only the exception matters. The running
// world is not touched, so no lock is taken.
void Check(const std::vector<RobotSetup>& robots) {
    World::Place(robots);
}

void Reset(const std::vector<RobotSetup>& robots, Bluetooth bluetooth) {
    WithWorld([&](World& world) {
        world.Reset(robots);
        // Has to follow world.Reset, which turns Bluetooth on. If the list is refused, the
        // exception skips this line and the old state stays.
        world.bluetooth = bluetooth;
    });
}

// Not wrapped in WithWorld, because World::Step lets go of its lock around each callback.
void Step(double seconds) {
    World::Instance().Step(seconds);
}

void StartClock() {
    World::Instance().StartClock();
}

void StopClock() {
    World::Instance().StopClock();
}

Bluetooth BluetoothNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Bluetooth> kNames[] = {
        {"on", Bluetooth::On}, {"off", Bluetooth::Off}, {"none", Bluetooth::None}};
    for (const auto& [known, state] : kNames) {
        if (name == known) {
            return state;
        }
    }
    throw std::invalid_argument(fmt::format("Bluetooth is on, off or none, not '{}'", name));
}

void SetBluetooth(Bluetooth state) {
    WithWorld([&](World& world) { world.bluetooth = state; });
}

void Tilt(std::string_view robot, float pitch, float roll) {
    WithRobot(robot, [&](Robot& found) { found.body.Tilt(Finite(pitch), Finite(roll)); });
}

void Twist(std::string_view robot, float degreesPerSecond) {
    WithRobot(robot, [&](Robot& found) { found.body.Twist(Finite(degreesPerSecond)); });
}

void Shake(std::string_view robot) {
    WithRobot(robot, [](Robot& found) { found.body.Shake(); });
}

void Switch(std::string_view robot, bool on) {
    WithRobot(robot, [&](Robot& found) { found.Switch(on); });
}

void SetBattery(std::string_view robot, int percent) {
    WithRobot(robot, [&](Robot& found) { found.SetBattery(percent); });
}

void SetFirmware(std::string_view robot, std::string_view version) {
    WithRobot(robot, [&](Robot& found) { found.SetFirmware(version); });
}

void SetFault(std::string_view robot, std::string_view fault) {
    WithRobot(robot, [&](Robot& found) { found.SetFault(fault); });
}

std::vector<std::string> FaultNames() {
    return {kFaultNames.begin(), kFaultNames.end()};
}

void SetVoice(float decibels, float hertz) {
    // Both numbers are checked before the assignment, so a bad one leaves the earlier voice in
    // place.
    WithWorld([&](World& world) { world.voice = Voice{Finite(decibels), Finite(hertz)}; });
}

void ClearVoice() {
    WithWorld([](World& world) { world.voice.reset(); });
}

// Unlike Refresh, this leaves the record of changes alone, and it wakes no robot.
std::vector<RobotSnapshot> Snapshots() {
    return WithWorld([](World& world) {
        std::vector<RobotSnapshot> snapshots;
        for (const Robot& robot : world.robots) {
            snapshots.push_back(robot.Snapshot());
        }
        return snapshots;
    });
}

std::vector<size_t> Refresh(std::vector<RobotSnapshot>& snapshots) {
    return WithWorld([&](World& world) {
        const std::vector<size_t> changed = world.TakeChanged();
        // After a reset from five robots to three, this drops the last two, and TakeChanged has
        // listed 0, 1 and 2 to be filled again.
        snapshots.resize(world.robots.size());
        for (const size_t index : changed) {
            snapshots[index] = world.robots[index].Snapshot();
        }
        return changed;
    });
}

RobotSnapshot Snapshot(std::string_view robot) {
    return WithRobot(robot, [](Robot& found) { return found.Snapshot(); });
}

}  // namespace Simulation
