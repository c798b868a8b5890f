#include "tools/bench/benchmark.h"
#include "tools/bots/shake_bot.h"

using Tools::ShakeBot;

BENCHMARK(Shake, "logic.shake", "frame.shake") {
    Tools::Driver driver;
    ShakeBot::Start(driver);
    ShakeBot bot;
    Tools::ReportFrames(driver, "shake", 30, [&] { bot.Act(); });
}

namespace {

// Five minutes of play from a fresh start, or the whole game if that is sooner: levels solved, their stars, and the
// seconds that they took. An idle player plays no frames itself, so it waits out the same time at the first hint.
void ReportPlayer(const char* name, std::optional<ShakeBot::Player> player, bool atTheKeys = false) {
    constexpr float kSeconds = 300;
    Tools::Driver driver;
    ShakeBot::Start(driver);
    ShakeBot::Record record;
    if (player) {
        ShakeBot bot(ShakeBot::kRobot, *player, atTheKeys ? &driver : nullptr);
        record = ShakeBot::Play(driver, bot, ShakeBot::kLevels, kSeconds);
    } else {
        driver.Wait(kSeconds);
        record.seconds = kSeconds;
    }
    Tools::Report(fmt::format("players.shake.{}", name), record.Solved(), "levels");
    Tools::Report(fmt::format("players.shake.{}.stars", name), record.Stars(), "stars");
    Tools::Report(fmt::format("players.shake.{}.seconds", name), record.seconds, "s");
}

}  // namespace

BENCHMARK(ShakePlayers, "players.shake.idle", "players.shake.naive", "players.shake.skilled", "players.shake.keys",
          "players.shake.person") {
    ReportPlayer("idle", std::nullopt);
    ReportPlayer("naive", ShakeBot::Player::Naive);
    ReportPlayer("skilled", ShakeBot::Player::Skilled);
    ReportPlayer("keys", ShakeBot::Player::Skilled, true);
    ReportPlayer("person", ShakeBot::Player::Person, true);
}
