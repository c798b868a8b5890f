/*
 * Measures how long certain unwanted states last without a break and throws a Failure once one
 * outlasts its limit. Check refreshes the place from the loaded scenes, the open drive mode and
 * the running game, then hands its conditions to Limit, directly or through CheckRobots. Limit
 * keeps one timer for each trouble's text, so the result depends on Check being called regularly
 * with the true time since the last call.
 */
#include "tools/driver/watchdog.h"

#include <fmt/format.h>

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/ui/screen_query.h"
#include "games/framework/game_state.h"
#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"
#include "tools/driver/sight.h"

namespace Tools {
namespace {

using Engine::World;

constexpr float kLongestSceneChangeSeconds = 10;
constexpr float kLongestWithNothingToTapSeconds = 45;
constexpr float kLongestInOneSceneSeconds = 900;
constexpr float kLongestWithoutRobotSeconds = 5;
constexpr float kLongestRollOutSeconds = 2;

// Empty if there is none.
std::string OpenDriveMode() {
    Engine::Scene* drive = World::Current().FindScene("Drive");
    if (!drive) {
        return "";
    }
    // The path is fixed here, so renaming an object along it makes this throw, rather than
    // silently report that no mode is open.
    const Engine::Object* slots = drive->Holder().Find("Drive/Stage/Modes/Slots");
    if (!slots) {
        throw Failure("the drive modes are not where the watchdog looks for them");
    }
    const auto open = std::ranges::find_if(slots->Children(), &Engine::Object::IsActive);
    return open == slots->Children().end() ? "" : (*open)->Name();
}

bool IsGameRunning() {
    const auto* game = World::Current().FindFirst<ZorvikVune::GameState>();
    return game && !game->IsPaused() && !game->HasEnded();
}

bool HasRobot() {
    return std::ranges::any_of(Simulation::Snapshots(),
                               [](auto& robot) { return robot.link == Simulation::LinkState::Connected; });
}

bool IgnoresCommands(const Simulation::RobotSnapshot& robot) {
    // With these faults a robot may keep rolling through no failing of the app.
    return std::ranges::any_of(robot.faults, [](auto& fault) { return fault == "commands-fail" || fault == "silent"; });
}

}  // namespace

void Watchdog::Check(float seconds) {
    // Keeps the previous value, which the last limit below needs to tell whether the scenes have
    // changed.
    const std::string scenesBefore = std::exchange(_scenes, Sight::LoadedScenes());
    const std::string mode = OpenDriveMode();
    _place = _scenes + (!mode.empty() ? " " + mode : IsGameRunning() ? " playing" : "");

    // In the background no robot may roll, even with a mode open. The other limits are skipped
    // there, which stops their timers without setting them back.
    const bool inFront = !World::Current().IsInBackground();
    CheckRobots(inFront && !mode.empty(), seconds);
    if (inFront) {
        const auto* flow = ZorvikVune::SceneFlowControllerSingletonBehaviour::Instance();
        Limit("a scene change has gone on", flow && flow->InTransition(), seconds, kLongestSceneChangeSeconds);
        Limit("there has been nothing to tap", Engine::TappableThings().empty(), seconds,
              kLongestWithNothingToTapSeconds);
        Limit("a drive mode or game has gone on without a robot", (!mode.empty() || IsGameRunning()) && !HasRobot(),
              seconds, kLongestWithoutRobotSeconds);
        Limit("nothing has led out of these scenes", _scenes == scenesBefore, seconds, kLongestInOneSceneSeconds);
    }
}

void Watchdog::CheckRobots(bool mayRoll, float seconds) {
    for (const Simulation::RobotSnapshot& robot : Simulation::Snapshots()) {
        if (robot.speed == 0) {
            // An excuse outlasts the fault: a robot that missed its stop while silent may go on
            // rolling after the fault is cleared, so only standing still ends it.
            _excused.erase(robot.name);
        } else if (IgnoresCommands(robot)) {
            _excused.insert(robot.name);
        }
        // The name is part of the text, which gives each robot a timer of its own.
        Limit(robot.name + " has rolled with no drive mode open",
              robot.speed != 0 && !mayRoll && !_excused.contains(robot.name), seconds, kLongestRollOutSeconds);
    }
}

void Watchdog::Limit(const std::string& trouble, bool holds, float seconds, float mostSeconds) {
    // A trouble seen for the first time starts at 0. The text is the key as well as the message,
    // so it must stay the same from call to call.
    float& lasted = _troubleSeconds[trouble];
    lasted = holds ? lasted + seconds : 0;
    // Exactly the limit is still allowed: at 2 s and a call every 0.5 s, the fourth call reaches 2
    // and passes, and the fifth throws. One call without the trouble starts the count again.
    if (lasted > mostSeconds) {
        throw Failure(fmt::format("{} for {} s", trouble, mostSeconds));
    }
}

}  // namespace Tools
