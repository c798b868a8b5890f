#include <gtest/gtest.h>

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_query.h"
#include "native/simulation/simulation.h"
#include "tools/driver/driver.h"
#include "tools/driver/sight.h"
#include "tools/driver/watchdog.h"

// The robot goes at every screen of every game and drive mode, by every way it can go. Until it is back, the
// connection flow is in front, nothing under it takes a tap or the back key, and nothing under it goes on; a robot that
// connects while a connection screen is still in front is left as a fresh connection leaves it, by what lies under;
// once it is back, it shows what the screen asks of it.
namespace {

using Tools::Driver;

constexpr char kRobot[] = "ZV-01AB";

struct Place {
    std::string name;
    std::string script;          // From a fresh start to the place.
    std::string movesOnTo = {};  // The place that an ended game's card gives way to by itself, if any.
};

std::vector<Place> DriveModes() {
    std::vector<Place> places{{"Joystick", "include steps/connect.script"}};
    for (const std::string mode : {"Tilt", "Slingshot", "Flick", "ActionStick", "Scream", "Kick", "Golf", "Blocks"}) {
        places.push_back({mode, fmt::format("include steps/connect.script\ntap Modes\ntap Pick{}\nabsent Picker 2\n"
                                            "wait 0.5{}",
                                            mode, mode == "Golf" ? "\ntap \"Got it\"\nwait 0.5" : "")});
    }
    return places;
}

struct Game {
    std::string name;
    std::string id;  // For the test's name.
    // From its start sheet.
    std::string toPlay;
    std::string toCard;  // Which a robot that does nothing reaches.
};

const std::vector<Game> kGames = {
    {"Drask", "Drask", "tap Start\nwait 2", "tap Start\nuntil \"Game over\" 240"},
    {"Quasar Edge", "QuasarEdge", "tap Start\nwait 2", "tap Start\nuntil \"Game over\" 240"},
    {"Shakedown", "Shakedown", "tap Start\nuntil \"Shake or tap to go on\"\nrobot ZV-01AB shake\nwait 2",
     "tap Start\nuntil \"Shake or tap to go on\""},
    {"Orbit Lap", "OrbitLap", "tap Start\nwait 2", "tap Start\nuntil \"Ball lost!*\" 240"},
};

std::vector<Place> GameScreens() {
    std::vector<Place> places;
    for (const Game& game : kGames) {
        const std::string sheet = fmt::format(
            "include steps/connect.script\ninclude steps/open_games.script\ntap \"{}\"\nuntil Start\nwait 1",
            game.name);
        const std::string play = sheet + "\n" + game.toPlay;
        places.push_back({game.id + "Sheet", sheet});
        places.push_back({game.id + "Play", play});
        places.push_back({game.id + "Pause", play + "\ntap PauseButton\nuntil Resume\nwait 0.5"});
        places.push_back({game.id + "Card", sheet + "\n" + game.toCard + "\nwait 0.5", sheet});
    }
    return places;
}

std::vector<Place> EveryPlace() {
    std::vector<Place> places = DriveModes();
    std::ranges::move(GameScreens(), std::back_inserter(places));
    return places;
}

// How the robot goes, and what a person then does until it is back.
struct Way {
    std::string name;
    std::string drop;
    std::string mend;
};

const std::vector<Way> kWays = {
    {"SwitchedOff", "robot ZV-01AB off", "robot ZV-01AB on"},
    {"OutOfRange", "robot ZV-01AB fault drops", "robot ZV-01AB fault none"},
    // A garbled reply that reads as an empty battery does the same.
    {"BatteryEmpty", "robot ZV-01AB battery 3", "robot ZV-01AB battery 100"},
    // The connection screen opens by itself as the user leaves, from the sheet, for the menu.
    {"BatteryEmptyAsBackIsPressed", "robot ZV-01AB battery 3\nkey esc", "robot ZV-01AB battery 100"},
    // Its replies are garbled as it comes back, so that its version may read as 0.0.0 and an update start.
    {"GarbledReplies", "robot ZV-01AB fault garbled-replies\nrobot ZV-01AB off\nwait 1\nrobot ZV-01AB on",
     "robot ZV-01AB fault none"},
    // It comes back needing an update, which the connection screen starts.
    {"UpdateStarting", "robot ZV-01AB off\nwait 1\nrobot ZV-01AB firmware old\nrobot ZV-01AB on", ""},
};

// What the robot shows of what a screen asks of it.
std::map<std::string, std::string> Shown(const std::string& robot) {
    const Simulation::RobotSnapshot snapshot = Simulation::Snapshot(robot);
    std::map<std::string, std::string> shown;
    for (const std::string field : {"light", "aim", "stabilization", "streams", "desktoy", "animation"}) {
        shown[field] = Simulation::Field(snapshot, field);
    }
    return shown;
}

// What the robot shows on the connection screen as it first connects. Made before any other driver, as one at a time
// may run.
const std::map<std::string, std::string>& FreshlyConnected() {
    static const std::map<std::string, std::string> shown = [] {
        Driver driver;
        driver.Play("include steps/first_run.script\ntap Vune\nuntil \"Connected!\" 30");
        return Shown(kRobot);
    }();
    return shown;
}

// A connection screen that is in front, rather than one that is giving way.
bool IsAConnectionScreenInFront() {
    return std::ranges::any_of(std::array{"RobotChoice", "Connection"}, [](const char* name) {
        Engine::Scene* scene = Engine::World::Current().FindScene(name);
        const auto* context = scene ? scene->Holder().GetInChildren<ZorvikVune::UiContext>() : nullptr;
        return context && context->IsActive();
    });
}

bool IsOfTheConnectionFlow(const Engine::Object& object) {
    const std::string scene = object.GetScene()->Name();
    return scene == "RobotChoice" || scene == "Connection" ||
           object.DebugName().starts_with("Persistent/CoreApp/Robot/Reconnection/");
}

// Fails with what went wrong and where, for as long as the robot is away.
class Cover {
public:
    // The robot under the connection screen shows what it does as it first connects.
    Cover(Driver& driver, const std::map<std::string, std::string>& freshlyConnected)
        : _driver(driver), _freshlyConnected(freshlyConnected) {}

    void Hold(float seconds) {
        for (float waited = 0; waited < seconds && !testing::Test::HasFatalFailure(); waited += kStep) {
            _driver.Wait(kStep);
            Check();
        }
    }

private:
    static constexpr float kStep = 0.25f;
    static constexpr float kGrid = 40;
    // The app hears of a link that drops without a word a moment later.
    static constexpr float kNoticeSeconds = 1;

    void Check() {
        _watchdog.Check(kStep);
        const bool robotIsBack = Simulation::Snapshot(kRobot).link == Simulation::LinkState::Connected;
        _hasBeenAway = robotIsBack ? _hasBeenAway : _awaySeconds >= kNoticeSeconds;
        _awaySeconds = robotIsBack ? 0 : _awaySeconds + kStep;
        if (robotIsBack && _hasBeenAway && IsAConnectionScreenInFront()) {
            ASSERT_EQ(Shown(kRobot), _freshlyConnected)
                << "the robot is driven from under the connection screen at " << _watchdog.Place() << _driver.Report();
        }
        if (_awaySeconds < kNoticeSeconds) {
            return;
        }
        ASSERT_EQ(_watchdog.Place().find(' '), std::string::npos)
            << "goes on without the robot: " << _watchdog.Place() << _driver.Report();
        for (float x = kGrid / 2; x < Engine::kScreenWidth; x += kGrid) {
            for (float y = kGrid / 2; y < Engine::kScreenHeight; y += kGrid) {
                const Engine::Object* target = Engine::PressTargetAt({x, y});
                ASSERT_TRUE(!target || IsOfTheConnectionFlow(*target))
                    << target->DebugName() << " takes a tap at " << x << " " << y << _driver.Report();
            }
        }
    }

    Driver& _driver;
    const std::map<std::string, std::string>& _freshlyConnected;
    Tools::Watchdog _watchdog;
    float _awaySeconds = 0;
    bool _hasBeenAway = false;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class ARobotThatGoes : public testing::TestWithParam<std::tuple<Place, Way>> {};

// The back key, the choice of the robot's model and the connection screen that follows, then the robot back.
TEST_P(ARobotThatGoes, LeavesTheConnectionFlowInFrontUntilItIsBack) {
    const auto& [place, way] = GetParam();
    const auto& freshlyConnected = FreshlyConnected();
    Driver driver;
    driver.Play(place.script);
    driver.Play(way.drop);
    Cover cover(driver, freshlyConnected);
    cover.Hold(3);
    driver.Play("key esc");
    cover.Hold(3);
    if (driver.Shows("Vune")) {
        driver.Tap("Vune");
    }
    cover.Hold(12);
    driver.Play(way.mend);
    cover.Hold(8);
    driver.Play("key esc");
    cover.Hold(20);
}

std::string NameOf(const testing::TestParamInfo<ARobotThatGoes::ParamType>& info) {
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ARobotThatGoes,
                         testing::Combine(testing::ValuesIn(EveryPlace()), testing::ValuesIn(kWays)), NameOf);

std::vector<Place> ScreensThatShowTheRobot() {
    std::vector<Place> places{{"Aim", "include steps/connect.script\ntap Aim\nuntil \"Aim your robot\"\nwait 0.5"}};
    std::ranges::move(EveryPlace(), std::back_inserter(places));
    return places;
}

// A robot of each command generation and kind of light: a tail light and a colour, or a display that a game's loop
// and its colours both ask for.
struct Robot {
    std::string name;
    std::string connect;
};

const std::vector<Robot> kRobots = {{"ZV-01AB", "connect"},
                                    {"ZORVIK-RGB", "connect_classic"},
                                    {"DX-77C0", "connect_dwix_plus"},
                                    {"JX-9C3D", "connect_jexo_plus"},
                                    {"ZJ-4F2A", "connect_jexo"}};

class ARobotThatComesBack : public testing::TestWithParam<std::tuple<Place, Robot>> {};

// What the robot shows once the place is reached with it.
std::map<std::string, std::string> ShownAt(const std::string& place, const Robot& robot) {
    Driver driver;
    const std::string script = Engine::ReplaceAll(place, "steps/connect.script", "steps/" + robot.connect + ".script");
    driver.Play(Engine::ReplaceAll(script, kRobot, robot.name) + "\nwait 1");
    return Shown(robot.name);
}

// A game is paused when its robot comes back, and shows what its play asks once it is resumed. An ended game's card
// that gives way meanwhile to a new game's start sheet asks what that sheet asks.
TEST_P(ARobotThatComesBack, ShowsWhatTheScreenAsksOfIt) {
    const auto& [place, robot] = GetParam();
    std::map<std::string, std::string> asked;
    std::map<std::string, std::string> shown;
    bool movedOn = false;
    {
        Driver driver;
        const std::string script =
            Engine::ReplaceAll(place.script, "steps/connect.script", "steps/" + robot.connect + ".script");
        driver.Play(Engine::ReplaceAll(script, kRobot, robot.name) + "\nwait 1");
        asked = Shown(robot.name);
        driver.Play(Engine::ReplaceAll(R"(
robot @ off
until "Robot disconnected"
robot @ on
await robot @ link connected
wait 12
)",
                                       "@", robot.name));
        if (place.name.ends_with("Play")) {
            driver.Play("tap Resume\nwait 1");
        }
        shown = Shown(robot.name);
        movedOn = !place.movesOnTo.empty() && driver.Shows("Start");
        if (!movedOn) {
            EXPECT_EQ(shown, asked) << driver.Report();
        }
    }
    if (movedOn) {
        EXPECT_EQ(shown, ShownAt(place.movesOnTo, robot));
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ARobotThatComesBack,
                         testing::Combine(testing::ValuesIn(ScreensThatShowTheRobot()), testing::ValuesIn(kRobots)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    Engine::ReplaceAll(std::get<1>(info.param).name, "-", "");
                         });

}  // namespace
