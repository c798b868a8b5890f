#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "games/framework/hud/hud_score.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "tools/bench/benchmark.h"
#include "tools/bots/tunnel_bot.h"

namespace Tools {
namespace {

constexpr const char* kRobot = "ZV-01AB";

// Longer than anyone's first few games, so that a skilled player can be seen to last.
constexpr float kLongestGameSeconds = 900;

// The worlds in which the first level is compared.
constexpr unsigned kFirstSeed = 0;
constexpr unsigned kLastSeed = 9;

void Start(Driver& driver) {
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");
}

// The score, the seconds from the start to the card that ends the run and the levels passed, as the HUD and the clock
// give them.
int ShownScore() {
    int score = 0;
    for (const auto* hud : Engine::World::Current().FindAll<ZorvikVune::Ui::HudScore>()) {
        score = hud->Context() == ZorvikVune::Ui::HudElementContext::CurrentScore ? hud->Score() : score;
    }
    return score;
}

int LevelsPassed() {
    const auto* levels = Engine::World::Current().FindFirst<ZorvikVune::Games::Rivizaru::TunnelLevelManager>();
    return levels ? levels->CurrentLevel() : 0;
}

void ReportGame(Driver& driver, std::string_view player, const std::function<void()>& act) {
    Start(driver);
    const std::int64_t start = driver.FramesRun();
    driver.WaitFor([&] { return driver.Shows("Your score") || (act(), false); }, kLongestGameSeconds);
    Report(fmt::format("tunnel.{}.score", player), ShownScore(), "points");
    Report(fmt::format("tunnel.{}.time", player),
           static_cast<double>(driver.FramesRun() - start) * Engine::Time::kFrameSeconds, "s");
    Report(fmt::format("tunnel.{}.levels", player), LevelsPassed(), "passed");
}

// How much of the level's course lies behind, in percent.
int CoursePercent() {
    const auto* timer = Engine::World::Current().FindFirst<ZorvikVune::Games::Rivizaru::LevelTimer>();
    return timer ? static_cast<int>(timer->CourseDone() * 100) : 0;
}

// The score of the first level, as it ends at its gate or on the clock, over a few worlds: the least, the most, in how
// many of them the gate was passed, and how near to it the game came that came nearest without.
void ReportFirstLevel(std::string_view player, const std::function<std::function<void()>(Driver&, unsigned)>& make) {
    std::vector<int> scores;
    int passed = 0;
    int nearest = 0;
    for (unsigned seed = kFirstSeed; seed <= kLastSeed; ++seed) {
        Driver driver({.seed = seed});
        const std::function<void()> act = make(driver, seed);
        Start(driver);
        driver.WaitFor([&] { return driver.Shows("Your score") || LevelsPassed() > 0 || (act(), false); },
                       kLongestGameSeconds);
        scores.push_back(ShownScore());
        if (LevelsPassed() > 0) {
            ++passed;
            fmt::print(stderr, "tunnel.first.{} in world {}: {}, through the gate\n", player, seed, scores.back());
        } else {
            nearest = std::max(nearest, CoursePercent());
            fmt::print(stderr, "tunnel.first.{} in world {}: {}, {}% of the course\n", player, seed, scores.back(),
                       CoursePercent());
        }
    }
    Report(fmt::format("tunnel.first.{}.least", player), std::ranges::min(scores), "points");
    Report(fmt::format("tunnel.first.{}.most", player), std::ranges::max(scores), "points");
    Report(fmt::format("tunnel.first.{}.passed", player), passed, "worlds");
    Report(fmt::format("tunnel.first.{}.nearest", player), nearest, "%");
}

}  // namespace

// In the fourth level, which has the most walls, boosted and blurred for most of the time.
BENCHMARK(Tunnel, "logic.tunnel", "frame.tunnel") {
    Driver driver;
    SkilledTunnelPlayer player(driver, kRobot);
    Start(driver);
    if (!player.PlayUntil([&] { return driver.Shows("Catch shots of your colour*"); }, 240)) {
        throw Failure("the bot did not reach the fourth level");
    }
    driver.Wait(5);
    ReportFrames(driver, "tunnel", 10, [&] { player.Act(); });
}

// How far each kind of player gets, so that a change of tuning shows.
BENCHMARK(TunnelPlayers, "tunnel.idle.score", "tunnel.idle.time", "tunnel.idle.levels", "tunnel.naive.score",
          "tunnel.naive.time", "tunnel.naive.levels", "tunnel.skilled.score", "tunnel.skilled.time",
          "tunnel.skilled.levels", "tunnel.keyboard.score", "tunnel.keyboard.time", "tunnel.keyboard.levels") {
    {
        Driver driver;
        ReportGame(driver, "idle", [] {});
    }
    {
        Driver driver;
        NaiveTunnelPlayer player(driver, kRobot, 2);
        ReportGame(driver, "naive", [&] { player.Act(); });
    }
    {
        Driver driver;
        SkilledTunnelPlayer player(driver, kRobot);
        ReportGame(driver, "skilled", [&] { player.Act(); });
    }
    {
        Driver driver;
        KeyboardTunnelPlayer player(driver, kRobot);
        ReportGame(driver, "keyboard", [&] { player.Act(); });
    }
}

// Whether steering pays from the first level: someone who twists at random against someone who only holds the robot.
BENCHMARK(TunnelFirstLevel, "tunnel.first.idle.least", "tunnel.first.idle.most", "tunnel.first.idle.passed",
          "tunnel.first.idle.nearest", "tunnel.first.naive.least", "tunnel.first.naive.most",
          "tunnel.first.naive.passed", "tunnel.first.naive.nearest") {
    ReportFirstLevel("idle", [](Driver&, unsigned) { return [] {}; });
    ReportFirstLevel("naive", [](Driver& driver, unsigned seed) {
        auto player = std::make_shared<NaiveTunnelPlayer>(driver, kRobot, seed);
        return [player] { player->Act(); };
    });
}

}  // namespace Tools
