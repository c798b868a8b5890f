#include <gtest/gtest.h>

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "games/framework/game_state.h"
#include "games/shooter/game_manager.h"
#include "tools/bots/shooter_bot.h"

namespace {

constexpr const char* kRobot = "ZV-01AB";
constexpr const char* kToFirstWave = R"(
include steps/connect.script
include steps/open_games.script
include steps/start_shooter.script
)";

const ZorvikVune::GameState& Hub() {
    return *Engine::World::Current().FindFirst<ZorvikVune::GameState>();
}

Engine::AnalyticsProperties OnlyResult() {
    const auto results = Engine::Use<Engine::Analytics>().Recent("GameSessionFinished");
    EXPECT_EQ(results.size(), 1);
    return results.at(0);
}

TEST(shooter, a_bot_plays_the_campaign_to_its_end) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    EXPECT_TRUE(driver.Shows("Tilt your robot*"));
    Tools::ShooterBot bot(driver, kRobot);
    ASSERT_TRUE(bot.PlayUntil("Wave 1 complete", 100));
    EXPECT_FALSE(driver.Shows("Tilt your robot*"));
    EXPECT_GT(Hub().Score(), 10000);

    bot.Use(Tools::ShooterBot::Cheat::Invulnerability);
    for (const char* landmark : {"Wave 3", "Wave 4", "Wave 5", "Wave 6", "DANGER", "You did it!", "Game over"}) {
        ASSERT_TRUE(bot.PlayUntil(landmark, 200)) << landmark << driver.Report();
    }
    driver.Until("Start");
    EXPECT_EQ(OnlyResult()["BeatGame"], "True");
}

TEST(shooter, a_player_who_does_nothing_loses_and_a_second_game_plays_like_the_first) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    driver.Until("Game over", 80);
    const int score = Hub().Score();
    driver.Until("Start");
    EXPECT_EQ(OnlyResult()["BeatGame"], "False");
    EXPECT_EQ(Hub().Score(), 0);
    EXPECT_EQ(Hub().HighScore(), score);

    driver.Tap("Start");
    driver.Until("Wave 1");
    EXPECT_TRUE(Tools::ShooterBot(driver, kRobot).PlayUntil("Wave 1 complete", 100));
    EXPECT_GT(Hub().Score(), 10000);
}

TEST(shooter, a_restart_waits_for_another_change_of_scenes) {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shooter.script");
    const Engine::Ref game(Engine::World::Current().FindFirst<VozarIzudo::GameManager>());
    ZorvikVune::SceneFlowControllerSingletonBehaviour::Instance()->InitiateSceneFlowChange({}, {}, nullptr, false);
    game->RestartGame();
    ASSERT_TRUE(driver.WaitFor([&] { return !game; }));
    driver.Until("Start");
}

}  // namespace
