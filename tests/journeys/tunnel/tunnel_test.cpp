#include <gtest/gtest.h>

#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/player/shockwave.h"
#include "games/tunnel/player/speed_manager.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/driver.h"

namespace {

using namespace ZorvikVune::Games::Rivizaru;

template <class T>
T& The() {
    return *Engine::Ref(Engine::World::Current().FindFirst<T>());
}

size_t ReportCount(std::string_view name) {
    return Engine::Use<Engine::Analytics>().Recent(name).size();
}

// Lets the bot steer for as long as a level can last.
bool PlayUntil(Tools::Driver& driver, const std::function<bool()>& condition) {
    const Tools::TunnelBot bot("ZV-01AB");
    const auto actAndAsk = [&] {
        bot.Act();
        return condition();
    };
    return driver.WaitFor(actAndAsk, 65);
}

TEST(tunnel, bot_passes_two_checkpoints) {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");

    ASSERT_TRUE(PlayUntil(driver, [] { return The<SpeedManager>().GetMasterSpeed() >= 2; }));
    ASSERT_TRUE(
        PlayUntil(driver, [] { return The<ShockwaveManager>().Energy() >= 100 && The<SpeedManager>().IsMoving(); }));
    driver.TapAt({360, 500});
    EXPECT_TRUE(driver.WaitFor([] { return The<ShockwaveManager>().Energy() < 100; }, 0.2f));

    for (const char* text : {"Bonus *", "Extra seconds: *", "Walls end your boost*", "Bonus *", "Collect 20 stars*"}) {
        ASSERT_TRUE(PlayUntil(driver, [&] { return driver.Shows(text); })) << text << driver.Report();
    }
    EXPECT_EQ(ReportCount("LevelResult"), 2u);
}

TEST(tunnel, idle_player_loses_and_plays_again) {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");
    driver.Until("Game over", 140);
    driver.Until("Start");
    EXPECT_EQ(ReportCount("GameSessionFinished"), 1u);

    driver.Tap("Start");
    driver.Wait(4);
    EXPECT_NEAR(The<LevelTimer>().TrueTimer(), 59, 0.2f);
    EXPECT_TRUE(PlayUntil(driver, [&] { return driver.Shows("Bonus *"); }));
}

}  // namespace
