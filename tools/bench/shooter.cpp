#include "engine/scene/world.h"
#include "games/framework/game_state.h"
#include "tools/bench/benchmark.h"
#include "tools/bots/shooter_bot.h"

namespace Tools {
namespace {

constexpr const char* kToFirstWave =
    "include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shooter.script";
constexpr const char* kRobot = "ZV-01AB";

int Score() {
    return Engine::World::Current().FindFirst<ZorvikVune::GameState>()->Score();
}

// The last wave, which is the busiest, as a good player meets it.
BENCHMARK(Shooter, "logic.shooter", "frame.shooter") {
    Driver driver;
    driver.Play(kToFirstWave);
    ShooterBot bot(driver, kRobot);
    if (!bot.PlayUntil("Wave 6", 900)) {
        throw Failure("the last wave did not come");
    }
    for (int frame = 0; frame < 5 * Engine::Time::kFramesPerSecond; ++frame) {
        bot.Act();
        driver.RunFrames();
    }
    ReportFrames(driver, "shooter", 25, [&] { bot.Act(); });
}

// How far each kind of player gets, one game after another, so that a change of the waves shows.
BENCHMARK(ShooterPlayers, "players.shooter") {
    Driver driver;
    driver.Play(kToFirstWave);
    using enum ShooterBot::Player;
    using Hands = ShooterBot::Hands;
    for (const auto& [player, hands, name] : {std::tuple{Idle, Hands::Robot, "idle"},
                                              {Naive, Hands::Robot, "naive"},
                                              {Skilled, Hands::Robot, "skilled"},
                                              {Skilled, Hands::Keys, "keyboard"}}) {
        ShooterBot bot(driver, kRobot, player, hands);
        bot.PlayUntil("Game over", 900);
        Report(fmt::format("players.shooter.{}.score", name), Score(), "points");
        Report(fmt::format("players.shooter.{}.time", name), bot.SecondsPlayed(), "s");
        driver.Tap("Start");
        driver.Until("Tilt your robot*");
    }
}

}  // namespace
}  // namespace Tools
