#include "tools/bench/benchmark.h"
#include "tools/bots/shooter_bot.h"

namespace Tools {
namespace {

// The last wave, which is the busiest.
BENCHMARK(Shooter, "logic.shooter", "frame.shooter") {
    Driver driver;
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shooter.script");
    ShooterBot bot(driver, "ZV-01AB");
    bot.Use(ShooterBot::Cheat::Invulnerability);
    for (int wave = 2; wave <= 6; ++wave) {
        bot.PlayUntil("Get ready!", 5);
        driver.Wait(2);
        bot.Use(ShooterBot::Cheat::SkipWave);
        if (!bot.PlayUntil(fmt::format("Wave {}", wave), 60)) {
            throw Failure(fmt::format("wave {} did not come", wave));
        }
    }
    driver.Wait(5);
    ReportFrames(driver, "shooter", 25, [&] { bot.Act(); });
}

}  // namespace
}  // namespace Tools
