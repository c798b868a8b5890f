// The figures that take the whole app: one walk through every screen, and the same round a hundred times.

#include <fmt/core.h>

#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

constexpr std::array kGames{"brick", "shooter", "shake", "tunnel"};
constexpr std::array kModes{"Tilt", "Slingshot", "Flick",  "ActionStick", "Scream",
                            "Golf", "Kick",      "Blocks", "Joystick"};

constexpr int kSettledRound = 10;
constexpr int kLastRound = 100;

// Drawing every frame would take ten minutes. The first rounds draw often enough to meet each shader and picture, as
// they would in the window; the rest often enough for drawing to leak if it does.
constexpr int kEarlyFramesPerDrawing = 7;
constexpr int kLateFramesPerDrawing = 61;

constexpr const char* kConnect = R"(
include steps/first_run.script
robot ZV-01AB firmware old
tap Vune
include steps/reach_drive.script
)";

constexpr const char* kVisitSettings = R"(
tap OpenRobotSettings
until scene:RobotSettings
wait 1
key esc
tap OpenMenu
tap MenuSettings
tap More
until scene:AdvancedSettings
wait 1
key esc
wait 1
key esc
wait 1
key esc
until "Drag to roll."
)";

constexpr const char* kDrive = R"(
drag 360 590 360 800 0.5
)";

constexpr const char* kPutAway = R"(
tap OpenRobotSettings
tap "Put it to sleep"
until scene:RobotChoice
await robot ZV-01AB link disconnected
robot ZV-01AB on
wait 1
)";

void VisitModes(Driver& driver) {
    for (const char* mode : kModes) {
        driver.Play(fmt::format("tap Modes\ntap Pick{}\nabsent Picker 2\nwait 0.7", mode));
        if (driver.Shows("Got it")) {
            driver.Play("tap Got it\nwait 1");
        }
    }
}

// From the drive screen into the game, and back.
void VisitGame(Driver& driver, std::string_view game) {
    // The tunnel's steps open the menu themselves.
    if (game != "tunnel") {
        driver.Play("include steps/open_games.script");
    }
    driver.Play(fmt::format("include steps/start_{}.script", game));
    driver.Play("wait 2\nkey esc\ntap All games\nuntil scene:GameSelection\nwait 1.5\nkey esc\nuntil Drag to roll.");
}

// Every frame is drawn and timed, so each screen's first, with all that it has to load, is among them.
BENCHMARK(Tour, "hitch", "memory.peak") {
    Driver driver;

    // Up to the first screen that takes a tap it is `start` that counts.
    driver.RunFramesWith([&] { TimeFrame(driver, true); });
    driver.Until("Welcome to Zorvik");

    // A floor's frame is timed after each of the tour's, and hitch.ratio is the largest of each frame over the floor's
    // frame after it.
    const FloorFrame floor;
    FloorPairs tour;
    std::vector<double> leg;
    driver.RunFramesWith([&] {
        leg.push_back(TimeFrame(driver, true));
        tour.Add(leg.back(), floor.Time());
    });
    const auto endLeg = [&](std::string_view name) {
        Report(fmt::format("hitch.{}", name), Percentile(std::exchange(leg, {}), 1), "ms");
    };
    driver.Play(kConnect);
    endLeg("connect");
    driver.Play(kVisitSettings);
    endLeg("settings");
    VisitModes(driver);
    endLeg("modes");
    for (const char* game : kGames) {
        VisitGame(driver, game);
        endLeg(game);
    }
    tour.Report("hitch", 1, "ms");
    Report("memory.peak", PeakMegabytes(), "MB");
}

// The games take turns, so that each has been played twice by the tenth round.
BENCHMARK(Rounds, "memory.growth") {
    Driver driver;
    int frame = 0;
    int framesPerDrawing = kEarlyFramesPerDrawing;
    driver.RunFramesWith([&] { TimeFrame(driver, ++frame % framesPerDrawing == 0); });
    driver.Play("include steps/first_run.script");
    double settled = 0;
    for (int round = 1; round <= kLastRound; ++round) {
        driver.Play("tap Vune\ninclude steps/reach_drive.script");
        driver.Play(kDrive);
        VisitGame(driver, kGames[static_cast<size_t>(round) % kGames.size()]);
        driver.Play(kPutAway);
        if (round == kSettledRound) {
            settled = ResidentMegabytes();
            framesPerDrawing = kLateFramesPerDrawing;
        }
    }
    Report("memory.growth", ResidentMegabytes() - settled, "MB");
}

}  // namespace
}  // namespace Tools
