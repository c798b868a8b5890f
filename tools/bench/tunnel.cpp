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

void Start(Driver& driver) {
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");
}

// The score, the seconds from the start to "Game over" and the levels passed, as the HUD and the clock give them.
void ReportGame(Driver& driver, std::string_view player, const std::function<void()>& act) {
    Start(driver);
    const std::int64_t start = driver.FramesRun();
    driver.WaitFor([&] { return driver.Shows("Game over") || (act(), false); }, kLongestGameSeconds);
    int score = 0;
    for (const auto* hud : Engine::World::Current().FindAll<ZorvikVune::Ui::HudScore>()) {
        score = hud->Context() == ZorvikVune::Ui::HudElementContext::CurrentScore ? hud->Score() : score;
    }
    const auto* levels = Engine::World::Current().FindFirst<ZorvikVune::Games::Rivizaru::TunnelLevelManager>();
    Report(fmt::format("tunnel.{}.score", player), score, "points");
    Report(fmt::format("tunnel.{}.time", player),
           static_cast<double>(driver.FramesRun() - start) * Engine::Time::kFrameSeconds, "s");
    Report(fmt::format("tunnel.{}.levels", player), levels ? levels->CurrentLevel() : 0, "passed");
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

}  // namespace Tools
