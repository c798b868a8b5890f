/*
 * Plays the shooter from its first wave with bots of different skill and checks how long they
 * last, what they score and what is reported and shown afterwards. Most tests open the game with
 * kToFirstWave, let a ShooterBot play and pass through PlayToTheEnd, which returns the score once
 * the card shows. That score is then compared with Hub(), the card, the start sheet and the
 * analytics result. The order matters: the card's texts are looked for first, and the start sheet
 * only once "Start" shows.
 */
#include <gtest/gtest.h>

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/core/text.h"
#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "games/framework/game_state.h"
#include "games/shooter/game_manager.h"
#include "tests/journeys/games/playing.h"
#include "tests/journeys/mix/heard_mix.h"
#include "tools/bots/shooter_bot.h"

namespace {

using Tools::ShooterBot;

using Journeys::kRobot;

const std::string kToFirstWave = Journeys::ToFirstLevel("shooter");
// A limit for each single PlayUntil, not for a whole test: every landmark of the campaign gets it
// anew.
constexpr float kCampaignSeconds = 900;

// Looked up again at each call, so it follows a change of scenes. A GameState must be in the
// current world, as the result is dereferenced straight away.
const ZorvikVune::GameState& Hub() {
    return *Engine::World::Current().FindFirst<ZorvikVune::GameState>();
}

// Holds only while the driver has seen one finished game, so a test that plays twice must call it
// before the second ends. With no result the EXPECT lets the code go on, and at(0) then throws,
// which ends the test.
Engine::AnalyticsProperties OnlyResult() {
    const auto results = Engine::Use<Engine::Analytics>().Recent("GameSessionFinished");
    EXPECT_EQ(results.size(), 1);
    return results.at(0);
}

// Plays from the first wave until the game ends, won or lost, and its card shows: gives the score that it made.
int PlayToTheEnd(Tools::Driver& driver, ShooterBot& bot) {
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that gives an int.
    EXPECT_TRUE(bot.PlayUntil("Score *", kCampaignSeconds)) << driver.Report();
    const int score = Hub().Score();
    testing::Test::RecordProperty("score", score);
    testing::Test::RecordProperty("seconds", static_cast<int>(bot.SecondsPlayed()));
    return score;
}

// A failed ASSERT in here leaves only this function, not the test that called it, so the call
// should stay the last thing a test does.
void ExpectTheWholeCampaign(ShooterBot::Hands hands) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    Tools::HeardMix heard(hands == ShooterBot::Hands::Robot ? "Drask, skilled" : "Drask, at the keys");
    ShooterBot bot(driver, kRobot, ShooterBot::Player::Skilled, hands);
    // The landmarks are awaited in the order in which a won game shows them, so a failure names
    // the first one not reached.
    for (const char* landmark : {"Wave 1 complete", "Wave 3", "Wave 6", "DANGER", "You did it!"}) {
        ASSERT_TRUE(bot.PlayUntil(landmark, kCampaignSeconds)) << landmark << driver.Report();
    }
    const int score = PlayToTheEnd(driver, bot);
    driver.Until("New best!", 1);
    driver.Until("Start");
    EXPECT_EQ(OnlyResult()["BeatGame"], "True");
    EXPECT_EQ(Hub().HighScore(), score);
    heard.Hold(driver);
}

TEST(shooter, idle_player_loses_within_half_a_minute_and_a_second_game_plays_like_the_first) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    ASSERT_TRUE(driver.Shows("Tilt your robot*"));
    ShooterBot idle(driver, kRobot, ShooterBot::Player::Idle);
    const int score = PlayToTheEnd(driver, idle);
    EXPECT_LT(idle.SecondsPlayed(), 30);
    driver.Until("New best!", 1);
    EXPECT_TRUE(driver.Shows(fmt::format("Score {}", Engine::GroupDigits(score))));
    driver.Until("Start");
    EXPECT_EQ(OnlyResult()["BeatGame"], "False");
    EXPECT_EQ(Hub().HighScore(), score);
    const std::string scored = Engine::GroupDigits(score);
    // After a single game the last score and the best are the same number.
    EXPECT_TRUE(driver.Shows(fmt::format("Last game {}*Best {}", scored, scored)));

    driver.Tap("Start");
    driver.Until("Tilt your robot*");
    // A bot with the default player takes over here: clearing the first wave and passing the idle
    // score shows that the second game can really be played.
    EXPECT_TRUE(ShooterBot(driver, kRobot).PlayUntil("Wave 1 complete", 100));
    EXPECT_GT(Hub().Score(), score);
}

// The card's score, the HUD's and the start sheet's agree, though bolts that were on their way when the ship blew up
// still hit: a hand that rocks the ship from side to side dies with a kill on its way.
TEST(shooter, the_card_and_the_start_sheet_show_the_score_that_the_game_ended_on) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    driver.Wait(8);
    constexpr float kRockSeconds = 1;
    constexpr int kMostRocks = 300;
    float roll = 10;
    // The sign flips each turn, so the roll goes 10, -10, 10 and so on, each held for a second at
    // most. After 300 rocks without an end the loop gives up, and the check of the card below
    // fails.
    for (int rock = 0; rock < kMostRocks && !driver.Shows("Game over"); ++rock, roll = -roll) {
        driver.Play(fmt::format("robot {} tilt 0 {}", kRobot, roll));
        driver.WaitFor([&] { return driver.Shows("Game over"); }, kRockSeconds);
    }
    const std::string card = fmt::format("Score {}", Engine::GroupDigits(Hub().Score()));
    ASSERT_TRUE(driver.Shows(card));
    // Time for bolts still in flight to land. The card is then compared both with the score read
    // before the wait and with the hub's present one, so a late change to either shows up.
    driver.Wait(1.5f);
    EXPECT_TRUE(driver.Shows(card)) << driver.Report();
    EXPECT_TRUE(driver.Shows(fmt::format("Score {}", Engine::GroupDigits(Hub().Score()))));
    const std::string scored = Engine::GroupDigits(Hub().Score());
    driver.Until("Start");
    EXPECT_TRUE(driver.Shows(fmt::format("Last game {}*", scored)));
}

// A game that only equals the best is no new best.
TEST(shooter, the_second_of_two_idle_games_of_the_same_score_is_no_new_best) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    ShooterBot first(driver, kRobot, ShooterBot::Player::Idle);
    const int score = PlayToTheEnd(driver, first);
    driver.Until("New best!", 1);
    driver.Until("Start");
    driver.Tap("Start");
    driver.Until("Tilt your robot*");
    ShooterBot second(driver, kRobot, ShooterBot::Player::Idle);
    // Equal scores are the premise of this test; if they differed, the missing "New best!" would
    // prove nothing.
    ASSERT_EQ(PlayToTheEnd(driver, second), score);
    // Waiting for the best score first makes sure that the card has got that far before the
    // absence of "New best!" is checked.
    driver.Until(fmt::format("Best {}", Engine::GroupDigits(score)), 1);
    EXPECT_FALSE(driver.Shows("New best!"));
}

TEST(shooter, naive_player_loses_within_three_minutes) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    Tools::HeardMix heard("Drask, naive");
    ShooterBot naive(driver, kRobot, ShooterBot::Player::Naive);
    PlayToTheEnd(driver, naive);
    // The play itself may run up to kCampaignSeconds; the three minutes are checked here, on the
    // bot's own count.
    EXPECT_LT(naive.SecondsPlayed(), 180);
    driver.Until("Start");
    EXPECT_EQ(OnlyResult()["BeatGame"], "False");
    heard.Hold(driver);
}

// The first wave teaches before it kills: a person at the keys, slow to react and rough with them, gets through its
// first minute in most worlds, while one who does nothing does not.
TEST(shooter, a_person_at_the_keys_lasts_the_first_minute) {
    constexpr int kWorlds = 12;
    constexpr float kMinute = 60;
    int lasted = 0;
    for (std::uint64_t seed = 1; seed <= kWorlds; ++seed) {
        Tools::Driver driver({.seed = seed});
        driver.Play(kToFirstWave);
        // The comparison adds 1 for a world survived and 0 otherwise. Of 12 worlds, 12 * 3 / 4 = 9
        // must be survived.
        lasted += ShooterBot(driver, kRobot, ShooterBot::Player::Person).PlayWhileAlive(kMinute) >= kMinute;
    }
    testing::Test::RecordProperty("lasted", lasted);
    EXPECT_GE(lasted, kWorlds * 3 / 4);
}

TEST(shooter, skilled_player_wins_the_campaign_with_the_boss) {
    ExpectTheWholeCampaign(ShooterBot::Hands::Robot);
}

TEST(shooter, keyboard_player_wins_the_campaign_with_the_bench_keys) {
    ExpectTheWholeCampaign(ShooterBot::Hands::Keys);
}

TEST(shooter, a_restart_waits_for_another_change_of_scenes) {
    Tools::Driver driver;
    driver.Play(kToFirstWave);
    // Held as a Ref so that the wait below can ask whether the manager is gone.
    const Engine::Ref game(Engine::World::Current().FindFirst<VozarIzudo::GameManager>());
    // Puts another change of scenes under way first, so that the restart on the next line has
    // something to wait for.
    ZorvikVune::SceneFlowControllerSingletonBehaviour::Instance()->InitiateSceneFlowChange({}, {}, nullptr, false);
    game->RestartGame();
    ASSERT_TRUE(driver.WaitFor([&] { return !game; }));
    driver.Until("Start");
}

}  // namespace
