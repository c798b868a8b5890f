/*
 * Plays the brick game through the driver, with a bot that twists the robot, and checks progress,
 * losing and starting again. PlayToRing does the playing, and the tests check the screen or the
 * stored score around it.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "native/simulation/simulation.h"
#include "tools/bots/brick_bot.h"
#include "tools/driver/driver.h"

namespace {

using Tools::BrickBot;

// Fails if the ball gets out on the way.
void PlayToRing(Tools::Driver& driver, const Tools::BrickBot& bot, int ring, bool andAPickup) {
    int highest = 0;
    // Starts out true when no pickup is asked for, so that the ring alone decides.
    bool collected = !andAPickup;
    const bool ended = driver.WaitFor(
        [&] {
            bot.Act();
            // The level falls when the ball is lost, so a level below the highest seen ends the
            // wait early, and the last assertion tells that from success.
            highest = std::max(highest, bot.Game().Level());
            collected = collected || bot.HasCollectedAPickup();
            return bot.Game().Level() < highest || (highest >= ring && collected);
        },
        120);
    // Comes before the assertions, so the robot is level again even when they fail.
    Simulation::Twist(BrickBot::kRobot, 0);
    ASSERT_TRUE(ended);
    ASSERT_EQ(bot.Game().Level(), highest) << "the ball got out";
}

TEST(brick, a_bot_clears_three_rings_and_collects_a_pickup) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    EXPECT_TRUE(driver.Shows("Twist your robot"));
    PlayToRing(driver, BrickBot(), 2, false);
    EXPECT_TRUE(driver.Shows("250"));
    EXPECT_FALSE(driver.Shows("Twist your robot"));
    PlayToRing(driver, BrickBot(), 4, true);
}

TEST(brick, a_player_who_does_nothing_loses_but_keeps_the_high_score) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    const BrickBot bot;
    PlayToRing(driver, bot, 3, false);
    ASSERT_TRUE(driver.WaitFor([&] { return bot.Game().Level() == 1; }, 30));
    driver.Until("New trip");
    EXPECT_TRUE(driver.Shows("0"));
    const int best = Engine::World::Current().FindFirst<ZorvikVune::GameState>()->HighScore();
    EXPECT_GE(best, 700);

    // After a restart the score can only come from storage.
    driver.Restart();
    driver.Play("tap Vune\ninclude steps/reach_drive.script\ninclude steps/open_games.script");
    driver.Tap("Orbit Lap");
    driver.Until("Start");
    driver.Tap("Start");
    driver.Until(Engine::GroupDigits(best));
}

TEST(brick, a_second_game_plays_like_the_first) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    PlayToRing(driver, BrickBot(), 2, false);
    // Leaves in mid-game, so that anything kept from the first game would show in the second.
    driver.Play("tap PauseButton\ntap \"All games\"\nuntil scene:GameSelection\ninclude steps/start_brick.script");
    PlayToRing(driver, BrickBot(), 3, false);
}

}  // namespace
