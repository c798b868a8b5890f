/*
 * Plays the shake game from start to finish through a Tools::Driver, with ShakeBot standing in for
 * players of different skill, and checks solved levels, stars, pauses, restarts and the robot's
 * light. Each test has a driver of its own and first plays kToFirstLevel on it, since a bot can
 * only play once the game is open. What the player sees is read with driver.Shows; what lies
 * behind it comes from bot.Game() or from the saved preferences. Where a HeardMix is made, its
 * Hold comes last, after the playing is done.
 */
#include <gtest/gtest.h>

#include "engine/device/preferences.h"
#include "native/simulation/simulation.h"
#include "tests/journeys/games/playing.h"
#include "tests/journeys/mix/heard_mix.h"
#include "tools/bots/shake_bot.h"
#include "tools/driver/driver.h"

namespace {

using Tools::ShakeBot;

using Journeys::kRobot;
using Journeys::PlayUntil;

const std::string kToFirstLevel = Journeys::ToFirstLevel("shake");

// Levels count from 0, so an index of 1 means that the first level is behind the player. The index
// is read anew at each check, and callers take false as a failure to get there in time.
bool PlayToLevel(Tools::Driver& driver, ShakeBot& bot, int index, float seconds = 40) {
    return PlayUntil(
        driver, bot, [&] { return bot.Game().CurrentLevelIndex() == index; }, seconds);
}

// Reads the saved rating and not the one on the screen, so it also works after a restart, with no
// bot. The key must stay the one that the game writes; a level not yet finished is expected to
// give 0.
int Stars(int index) {
    return Engine::Use<Engine::Preferences>().GetInt(fmt::format("PlayerPrefTarquel_StarRatingKey_{}", index));
}

// A first-timer's first go, and time enough for every level with a few tries at each.
constexpr float kNaiveSeconds = 300;
constexpr float kMasterSeconds = 600;

// Both checks are EXPECTs, so a poor run reports both and the caller still goes on. The product
// comes before the division, which rounds down once: ten levels would ask for 30 / 4, that is 7,
// with three stars.
void ExpectAMaster(const ShakeBot::Record& record) {
    EXPECT_EQ(record.Solved(), ShakeBot::kLevels) << fmt::format("stars {}", fmt::join(record.stars, " "));
    EXPECT_GE(std::ranges::count(record.stars, 3), ShakeBot::kLevels * 3 / 4);
}

TEST(shake, idle_player_waits_at_the_first_hint) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    driver.Play("until \"Twist your robot*\"\nwait 60");
    EXPECT_TRUE(driver.Shows("Twist your robot*"));
    // This bot does not act; it is made only to reach the game's state.
    EXPECT_EQ(ShakeBot().Game().CurrentLevelIndex(), 0);
    EXPECT_EQ(Stars(0), 0);
}

// The solved levels are bounded from both sides, because a bot that did nothing at all would meet
// the upper bound too.
TEST(shake, naive_player_solves_fewer_than_half_of_the_levels) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    Tools::HeardMix heard("Shakedown, naive");
    ShakeBot bot(kRobot, ShakeBot::Player::Naive);
    const auto record = ShakeBot::Play(driver, bot, ShakeBot::kLevels, kNaiveSeconds);
    // The first levels are gentle enough for luck.
    EXPECT_GE(record.Solved(), 1);
    EXPECT_LT(record.Solved(), ShakeBot::kLevels / 2) << fmt::format("stars {}", fmt::join(record.stars, " "));
    heard.Hold(driver);
}

// After the last level the puzzle says that it is solved, with the stars of all levels, until the first begins again.
TEST(shake, skilled_player_solves_every_level_with_three_stars_on_most_and_is_told_so) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    Tools::HeardMix heard("Shakedown, skilled");
    ShakeBot bot;
    const ShakeBot::Record record = ShakeBot::Play(driver, bot, ShakeBot::kLevels, kMasterSeconds);
    ExpectAMaster(record);
    // These checks must follow the play at once, while the finale still stands. With ten levels
    // and 28 stars the last of them would look for "28 of 30".
    EXPECT_TRUE(driver.Shows("Grand finale"));
    EXPECT_TRUE(driver.Shows("Puzzle solved!"));
    EXPECT_TRUE(driver.Shows(fmt::format("{} of {}", record.Stars(), 3 * ShakeBot::kLevels)));
    driver.Play("until \"Twist your robot*\"\nabsent \"Puzzle solved!\"");
    heard.Hold(driver);
}

TEST(shake, skilled_player_with_an_unsteady_hand_solves_every_level_by_trying_again) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    bot.SetUnsteadyHand(6);
    const auto record = ShakeBot::Play(driver, bot, ShakeBot::kLevels, kMasterSeconds);
    EXPECT_EQ(record.Solved(), ShakeBot::kLevels) << fmt::format("stars {}", fmt::join(record.stars, " "));
    // More attempts than levels proves that some level took a second try; without this the
    // unsteady hand might have changed nothing.
    EXPECT_GT(record.attempts, ShakeBot::kLevels);
}

TEST(shake, skilled_player_at_the_keyboard_solves_every_level_with_the_benchs_keys) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    Tools::HeardMix heard("Shakedown, at the keys");
    // Unlike the skilled bot above, this one is handed the driver as well, yet it is held to the
    // same bar.
    ShakeBot bot(kRobot, ShakeBot::Player::Skilled, &driver);
    ExpectAMaster(ShakeBot::Play(driver, bot, ShakeBot::kLevels, kMasterSeconds));
    heard.Hold(driver);
}

// A person at the keys thinks as the skilled player does, but reacts late and times its holds roughly: it still solves
// every level, on most of them with three stars.
TEST(shake, a_person_at_the_keys_solves_every_level) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot(kRobot, ShakeBot::Player::Person, &driver);
    ExpectAMaster(ShakeBot::Play(driver, bot, ShakeBot::kLevels, kMasterSeconds));
}

TEST(shake, stars_and_unlocked_levels_outlast_a_restart) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    ASSERT_TRUE(PlayUntil(driver, bot, [&] { return driver.Shows("Perfect!"); }));
    driver.Play("expect robot ZV-01AB light 255,235,4");
    // Going on to the second level before the restart is what gives the start sheet a Rebound to
    // offer afterwards.
    ASSERT_TRUE(PlayToLevel(driver, bot, 1));

    driver.Restart();
    driver.Play("tap Vune\ninclude steps/reach_drive.script\ninclude steps/open_games.script\ntap Shakedown");
    EXPECT_EQ(Stars(0), 3);
    driver.Play("until Rebound\ntap Start\nuntil scene:ShakeRebound");
}

// The first finish of a level beats no rating at all; finishing it again with as many stars beats nothing.
TEST(shake, a_level_finished_again_with_as_many_stars_is_no_new_best) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    ASSERT_TRUE(PlayUntil(driver, bot, [&] { return driver.Shows("Perfect!"); }));
    EXPECT_TRUE(driver.Shows("New best!"));
    // Leaves the first finish behind, so that the next wait for "Perfect!" cannot be met by the
    // text of this one.
    ASSERT_TRUE(PlayToLevel(driver, bot, 1));
    driver.Play("key esc\ntap Level\ntap \"First shake\"\ntap Resume");
    ShakeBot again;
    ASSERT_TRUE(PlayUntil(driver, again, [&] { return driver.Shows("Perfect!"); }));
    EXPECT_FALSE(driver.Shows("New best!"));
    EXPECT_EQ(Stars(0), 3);

    // The score on the HUD is a level's clock, which is no game's record.
    driver.Play("key esc\ntap \"All games\"\ntap Shakedown\nuntil Start");
    EXPECT_FALSE(driver.Shows("Last game*"));
}

TEST(shake, a_pause_holds_a_ball_in_flight_and_a_second_pause_calls_off_the_resuming) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    // Ball() is asked first because the height is read through it: without a ball the && stops
    // there and the bot plays on.
    ASSERT_TRUE(
        PlayUntil(driver, bot, [&] { return bot.Game().Ball() && bot.Game().Ball()->Owner().Position().y > -3; }));
    driver.Play("key esc\nuntil PAUSED");
    const Engine::Vec2 place = bot.Game().Ball()->Owner().Position2D();
    // Half a second after Resume the ball must not have moved yet, and the second pause comes
    // within that delay. Had the resuming gone on regardless, the ball would move during the four
    // seconds that follow. The shake in between must not reach the paused game either.
    driver.Play("wait 20\ntap Resume\nwait 0.5\nkey esc\nwait 3\nrobot ZV-01AB shake\nwait 1");
    EXPECT_EQ(bot.Game().Ball()->Owner().Position2D(), place);
    // The bot acts no more, so the held ball has to finish its flight and solve the level by
    // itself.
    driver.Play("tap Resume\nuntil Perfect!");
}

TEST(shake, another_level_can_be_chosen_at_any_moment_of_a_levels_start) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    ASSERT_TRUE(PlayToLevel(driver, bot, 1));
    for (const float seconds : {0.1f, 0.6f, 1.6f, 2.6f, 3.9f}) {
        SCOPED_TRACE(seconds);
        // The comma lets the bot act and then yields false, so the wait is not cut short and lasts
        // its full time. Each turn begins as the second level does, which makes the seconds the
        // moment within its start.
        driver.WaitFor([&] { return bot.Act(), false; }, seconds);
        driver.Play("key esc\ntap Level\ntap \"First shake\"\ntap Resume");
        ASSERT_EQ(bot.Game().CurrentLevelIndex(), 0);
        ASSERT_TRUE(PlayToLevel(driver, bot, 1));
    }
}

TEST(shake, a_second_game_plays_like_the_first) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot first;
    ASSERT_TRUE(PlayToLevel(driver, first, 1));
    driver.Play("key esc\ntap \"All games\"\nuntil scene:GameSelection\ninclude steps/start_shake.script");
    // A new bot, so that its attempts are counted from the second game alone.
    ShakeBot second;
    EXPECT_TRUE(PlayToLevel(driver, second, 2));
    EXPECT_EQ(second.Attempts(), 1);
}

TEST(shake, a_robot_that_reconnects_takes_the_colour_of_the_ball) {
    Tools::Driver driver;
    driver.Play(kToFirstLevel);
    ShakeBot bot;
    ASSERT_TRUE(
        PlayUntil(driver, bot, [&] { return bot.Game().Ball() && bot.Game().Ball()->Owner().Position().y > -3; }));
    // The shake turns the light to 0,0,0 while the ball flies, and the robot must have that light
    // again after its absence. The last wait comes before the check so that a light set late would
    // still be caught.
    driver.Play(R"(
robot ZV-01AB shake
await robot ZV-01AB light 0,0,0
key esc
robot ZV-01AB off
wait 3
robot ZV-01AB on
await robot ZV-01AB link connected
until Resume
wait 2
expect robot ZV-01AB light 0,0,0
)");
}

}  // namespace
