#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/device/analytics.h"
#include "tests/journeys/mix/heard_mix.h"
#include "tools/bots/brick_bot.h"
#include "tools/driver/driver.h"

namespace {

using Player = Tools::BrickBot::Player;
using Tools::BrickBot;

constexpr int kRingCount = static_cast<int>(ZorvikVune::OrbitLap::kLevels.size());

const ZorvikVune::GameState& Hub() {
    return *Engine::World::Current().FindFirst<ZorvikVune::GameState>();
}

std::string Report(const BrickBot::Trip& trip) {
    return "rings " + std::to_string(trip.ringsCleared) + ", score " + std::to_string(trip.score) + ", " +
           std::to_string(trip.seconds) + " s";
}

// The whole table in one trip: the ball never gets out, and the game says so when the first ring comes round again.
// The keys' player may slip once and clear it on its second trip.
void ExpectEveryRingCleared(Tools::Driver& driver, Player player, int tries) {
    BrickBot::Start(driver);
    Tools::HeardMix heard(player == Player::Skilled ? "Orbit Lap, skilled" : "Orbit Lap, at the keys");
    EXPECT_TRUE(driver.Shows("Twist your robot"));
    BrickBot bot(driver, player);
    BrickBot::Trip trip = bot.PlayTrip(480);
    for (int tried = 1; trip.lost && tried < tries; ++tried) {
        trip = bot.PlayTrip(480);
    }
    ASSERT_FALSE(trip.lost) << Report(trip);
    ASSERT_EQ(trip.ringsCleared, kRingCount) << Report(trip);
    EXPECT_FALSE(driver.Shows("Twist your robot"));
    driver.Until("All rings cleared: *", 1);
    EXPECT_EQ(bot.Game().Level(), 1);

    driver.Tap("PauseButton");
    const auto results = Engine::Use<Engine::Analytics>().Recent("GameSessionFinished");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back().at("BeatGame"), "True");
    heard.Hold(driver);
}

TEST(brick, idle_player_loses_within_half_a_minute_and_is_told_what_the_trip_made) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    const BrickBot::Trip trip = BrickBot(driver, Player::Idle).PlayTrip(30);
    ASSERT_TRUE(trip.lost) << Report(trip);
    ASSERT_GT(trip.score, 0);
    driver.Until("Ball lost! Best trip yet: " + Engine::GroupDigits(trip.score), 1);
    EXPECT_TRUE(driver.Shows("New trip"));
    driver.UntilAbsent("*Best trip yet*", 5);
    EXPECT_EQ(Hub().HighScore(), trip.score);

    // A trip that does not beat the best says so, even one that equals it, and the best one stays.
    const BrickBot::Trip second = BrickBot(driver, Player::Idle).PlayTrip(30);
    ASSERT_TRUE(second.lost);
    driver.Until((second.score > trip.score ? "Ball lost! Best trip yet: " : "Ball lost! Trip over: ") +
                     Engine::GroupDigits(second.score),
                 1);
    const int best = std::max(trip.score, second.score);

    driver.Restart();
    driver.Play("tap Vune\ninclude steps/reach_drive.script\ninclude steps/open_games.script");
    driver.Tap("Orbit Lap");
    driver.Until("Start");
    driver.Tap("Start");
    driver.Until(Engine::GroupDigits(best));
}

TEST(brick, naive_player_loses_within_its_first_few_rings) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    Tools::HeardMix heard("Orbit Lap, naive");
    const BrickBot::Trip trip = BrickBot(driver, Player::Naive).PlayTrip(240);
    ASSERT_TRUE(trip.lost) << Report(trip);
    EXPECT_LE(trip.ringsCleared, 4) << Report(trip);
    heard.Hold(driver);
}

TEST(brick, skilled_player_clears_every_ring_on_its_first_trip) {
    Tools::Driver driver;
    ExpectEveryRingCleared(driver, Player::Skilled, 1);
}

TEST(brick, keyboard_player_clears_every_ring_with_the_bench_keys) {
    Tools::Driver driver;
    ExpectEveryRingCleared(driver, Player::Keyboard, 2);
}

// A person at the keys, who aims by eye and times its holds only as well as a hand does, clears the first ring on most
// of a dozen first trips; one who does not aim never does.
TEST(brick, a_person_at_the_keys_clears_the_first_ring_on_most_first_trips) {
    constexpr int kTrips = 12;
    int cleared = 0;
    for (std::uint64_t seed = 1; seed <= kTrips; ++seed) {
        Tools::Driver driver({.seed = seed});
        BrickBot::Start(driver);
        cleared += BrickBot(driver, Player::Person).PlayTrip(120).ringsCleared > 0;
    }
    testing::Test::RecordProperty("cleared", cleared);
    EXPECT_GE(cleared, kTrips / 2);
}

TEST(brick, a_second_game_plays_like_the_first) {
    Tools::Driver driver;
    BrickBot::Start(driver);
    ASSERT_TRUE(BrickBot(driver, Player::Skilled).PlayUntil([&] { return Hub().Score() >= 250; }, 60));
    driver.Play("tap PauseButton\ntap \"All games\"\nuntil scene:GameSelection\ninclude steps/start_brick.script");
    BrickBot bot(driver, Player::Skilled);
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.Game().Level() == 3; }, 60));
}

}  // namespace
