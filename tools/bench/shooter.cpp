#include <vector>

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

// Each player's game from a fresh start, one for each of a dozen seeds: the median of what they score and how long they
// last, and how many of the games that aim to win bring the Queen down; so that a change of the waves shows.
BENCHMARK(ShooterPlayers, "players.shooter") {
    constexpr int kGames = 12;
    using enum ShooterBot::Player;
    using Hands = ShooterBot::Hands;
    for (const auto& [player, hands, name] : {std::tuple{Idle, Hands::Robot, "idle"},
                                              {Naive, Hands::Robot, "naive"},
                                              {Skilled, Hands::Robot, "skilled"},
                                              {Skilled, Hands::Keys, "keyboard"},
                                              {Person, Hands::Keys, "person"}}) {
        std::vector<double> scores;
        std::vector<double> seconds;
        int wins = 0;
        for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
            Driver driver({.seed = seed});
            driver.Play(kToFirstWave);
            ShooterBot bot(driver, kRobot, player, hands);
            wins += bot.PlayUntil("You did it!", 900);
            bot.PlayUntil("Score *", 900);
            scores.push_back(Score());
            seconds.push_back(bot.SecondsPlayed());
        }
        Report(fmt::format("players.shooter.{}.score", name), Percentile(scores, 0.5), "points");
        Report(fmt::format("players.shooter.{}.time", name), Percentile(seconds, 0.5), "s");
        if (player == Skilled) {
            Report(fmt::format("players.shooter.{}.wins", name), wins, "of 12 games");
        }
    }
}

// How many of a dozen games at the keys last the first minute without the ship blowing up, and how long the ship
// lives in the median one: the first wave is there to teach, so a person who moves should get through it.
BENCHMARK(ShooterFirstMinute, "players.shooter.first_minute") {
    constexpr int kGames = 12;
    constexpr float kMinute = 60;
    using enum ShooterBot::Player;
    for (const auto& [player, name] : {std::pair{Skilled, "keyboard"}, {Person, "person"}, {Idle, "idle"}}) {
        std::vector<double> seconds;
        int lasted = 0;
        for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
            Driver driver({.seed = seed});
            driver.Play(kToFirstWave);
            ShooterBot bot(driver, kRobot, player, ShooterBot::Hands::Keys);
            seconds.push_back(bot.PlayWhileAlive(kMinute));
            lasted += seconds.back() >= kMinute;
        }
        Report(fmt::format("players.shooter.first_minute.{}.lasted", name), lasted, "of 12 games");
        Report(fmt::format("players.shooter.first_minute.{}.alive", name), Percentile(seconds, 0.5), "s");
    }
}

}  // namespace
}  // namespace Tools
