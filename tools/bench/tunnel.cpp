#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "games/framework/hud/hud_score.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "tools/bench/benchmark.h"
#include "tools/bots/tunnel_bot.h"

namespace Tools {
namespace {

constexpr const char* kRobot = "ZV-01AB";

// Longer than anyone's first few games, so that a skilled player can be seen to last.
constexpr float kLongestGameSeconds = 900;

// The worlds in which the first level is compared.
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kLastSeed = 12;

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

// The score of the first level, as it ends at its gate or on the clock, over a dozen worlds: the least, the median, the
// most, in how many of them the gate was passed, and how near to it the game came that came nearest without.
void ReportFirstLevel(std::string_view player, const std::function<std::unique_ptr<TunnelPlayer>(Driver&)>& make) {
    std::vector<double> scores;
    int passed = 0;
    int nearest = 0;
    for (unsigned seed = kFirstSeed; seed <= kLastSeed; ++seed) {
        Driver driver({.seed = seed});
        const std::unique_ptr<TunnelPlayer> bot = make(driver);
        const FirstLevel level = PlayFirstLevel(driver, bot.get());
        scores.push_back(level.score);
        passed += level.passed;
        nearest = level.passed ? nearest : std::max(nearest, level.coursePercent);
        fmt::print(stderr, "tunnel.first.{} in world {}: {}, {}\n", player, seed, level.score,
                   level.passed ? "through the gate" : fmt::format("{}% of the course", level.coursePercent));
    }
    Report(fmt::format("tunnel.first.{}.least", player), std::ranges::min(scores), "points");
    Report(fmt::format("tunnel.first.{}.median", player), Percentile(scores, 0.5), "points");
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
          "tunnel.skilled.levels", "tunnel.keyboard.score", "tunnel.keyboard.time", "tunnel.keyboard.levels",
          "tunnel.person.score", "tunnel.person.time", "tunnel.person.levels") {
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
    {
        Driver driver;
        PersonTunnelPlayer player(driver, kRobot);
        ReportGame(driver, "person", [&] { player.Act(); });
    }
}

// Whether steering pays from the first level: someone who only holds the robot, against a newcomer and a person at the
// keys who twist at random.
BENCHMARK(TunnelFirstLevel, "tunnel.first.idle", "tunnel.first.naive", "tunnel.first.person") {
    ReportFirstLevel("idle", [](Driver&) { return nullptr; });
    ReportFirstLevel("naive", [](Driver& driver) {
        return std::make_unique<NaiveTunnelPlayer>(driver, kRobot, static_cast<unsigned>(driver.Seed()));
    });
    ReportFirstLevel("person", [](Driver& driver) { return std::make_unique<PersonTunnelPlayer>(driver, kRobot); });
}

}  // namespace Tools
