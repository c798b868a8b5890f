#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/hud_meters.h"
#include "games/framework/hud/hud_score.h"
#include "games/tunnel/bullets/boss.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "tests/journeys/games/playing.h"
#include "tests/journeys/mix/heard_mix.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/driver.h"

namespace {

using namespace ZorvikVune::Games::Rivizaru;

using Journeys::kRobot;

// A first-timer makes at least this much, and someone who only holds the robot a third of it at most.
constexpr int kNaiveScore = 3000;

// The core's second stage, and its last.
constexpr float kCoreCracksAt = 18;
constexpr float kCoreBreaksAt = 32;

// Longer than the clock of any level can run, with its bonus.
constexpr float kLevelSeconds = 120;

template <class T>
T& The() {
    return *Engine::Ref(Engine::World::Current().FindFirst<T>());
}

size_t ReportCount(std::string_view name) {
    return Engine::Use<Engine::Analytics>().Recent(name).size();
}

// As the HUD shows it.
int Score() {
    for (const auto* score : Engine::World::Current().FindAll<ZorvikVune::Ui::HudScore>()) {
        if (score->Context() == ZorvikVune::Ui::HudElementContext::CurrentScore) {
            return score->Score();
        }
    }
    return -1;
}

// The HUD's counter, which follows the core from the first shot that reaches it.
const ZorvikVune::Ui::CollectibleCounter& CoreCounter() {
    return *Engine::Ref(The<ZorvikVune::GameState>().CollectibleCounter());
}

int Level() {
    return The<TunnelLevelManager>().CurrentLevel();
}

void Start(Tools::Driver& driver) {
    driver.Play(Journeys::ToFirstLevel("tunnel"));
}

TEST(tunnel, idle_player_scores_little_and_plays_again) {
    Tools::Driver driver;
    Start(driver);
    driver.Until("Game over", 70);
    EXPECT_EQ(Level(), 0);
    EXPECT_LE(Score(), kNaiveScore / 3);
    EXPECT_TRUE(driver.Shows("Your score"));
    EXPECT_TRUE(driver.Shows("New best!"));
    const int first = Score();
    driver.Until("Start");
    EXPECT_TRUE(driver.Shows(fmt::format("Last game {}*", Engine::GroupDigits(first))));
    EXPECT_EQ(ReportCount("GameSessionFinished"), 1u);

    driver.Tap("Start");
    driver.Wait(4);
    EXPECT_NEAR(The<LevelTimer>().TrueTimer(), 59, 0.2f);
    // Only a score above the first game's is a new best. A craft held still may be carried through a gate now and then
    // by the pads that it happens to meet, and then the game goes on into the next level.
    driver.Until("Game over", 2 * kLevelSeconds);
    EXPECT_EQ(driver.Shows("New best!"), Score() > first) << Score() << " after " << first;
}

// The first level pays a person at the keys who only twists at random, a reaction apart and for as long as the hand
// happens to hold: in the median of a dozen worlds it scores twice what holding still does, and it passes the gate in
// half of them.
TEST(tunnel, a_person_twisting_at_random_at_the_keys_outscores_holding_still_twice_and_passes_the_first_gate) {
    constexpr int kWorlds = 12;
    std::vector<int> still;
    std::vector<int> twisting;
    int passed = 0;
    for (std::uint64_t seed = 1; seed <= kWorlds; ++seed) {
        {
            Tools::Driver driver({.seed = seed});
            still.push_back(Tools::PlayFirstLevel(driver, nullptr).score);
        }
        Tools::Driver driver({.seed = seed});
        Tools::PersonTunnelPlayer person(driver, kRobot);
        const Tools::FirstLevel level = Tools::PlayFirstLevel(driver, &person);
        twisting.push_back(level.score);
        passed += level.passed;
    }
    const auto median = [](std::vector<int> scores) {
        std::ranges::nth_element(scores, scores.begin() + kWorlds / 2);
        return scores[kWorlds / 2];
    };
    EXPECT_GE(median(twisting), 2 * median(still))
        << fmt::format("{} against {}", fmt::join(twisting, " "), fmt::join(still, " "));
    EXPECT_GE(passed, kWorlds / 2);
}

TEST(tunnel, naive_player_loses_by_the_third_level) {
    Tools::Driver driver;
    Start(driver);
    Tools::HeardMix heard("Quasar Edge, naive");
    Tools::NaiveTunnelPlayer player(driver, kRobot, 2);
    ASSERT_TRUE(player.PlayUntil([&] { return driver.Shows("Game over"); }, 3 * kLevelSeconds)) << driver.Report();
    EXPECT_LE(Level(), 2);
    EXPECT_GE(Score(), kNaiveScore);
    heard.Hold(driver);
}

// Each checkpoint gives a score bonus and, once the craft has stopped, half the seconds left as extra time. From the
// fourth level the shots it catches wake the core, then crack it and break it; the run still ends on the clock, and its
// card says what it did before the score and the best.
TEST(tunnel, skilled_player_reaches_the_last_level_and_breaks_its_core) {
    Tools::Driver driver;
    Start(driver);
    Tools::HeardMix heard("Quasar Edge, skilled");
    Tools::SkilledTunnelPlayer player(driver, kRobot);
    const int last = static_cast<int>(The<TunnelLevelManager>().LevelList().size()) - 1;
    for (int level = 1; level <= last; ++level) {
        ASSERT_TRUE(player.PlayUntil([&] { return Level() == level; }, kLevelSeconds)) << level << driver.Report();
        ASSERT_TRUE(player.PlayUntil([&] { return driver.Shows("Extra seconds: *"); }, 10)) << driver.Report();
    }
    EXPECT_EQ(ReportCount("LevelResult"), static_cast<size_t>(last));
    EXPECT_TRUE(player.PlayUntil([] { return The<Boss>().Damage() >= kCoreCracksAt; }, kLevelSeconds))
        << The<Boss>().Damage();
    EXPECT_EQ(Level(), last);
    EXPECT_TRUE(CoreCounter().IsShowing());
    // The counter catches up with the core within a frame.
    EXPECT_TRUE(player.PlayUntil(
        [] {
            return CoreCounter().Count() ==
                   static_cast<int>(100 * std::min(The<Boss>().Damage() / kCoreBreaksAt, 1.0f));
        },
        1));

    ASSERT_TRUE(player.PlayUntil([] { return The<Boss>().Damage() >= kCoreBreaksAt; }, kLevelSeconds))
        << The<Boss>().Damage();
    EXPECT_FALSE(driver.Shows("You broke the core!"));
    // It may pass the last level's gate again, before the clock of one of its repeats runs out.
    ASSERT_TRUE(player.PlayUntil([&] { return driver.Shows("Your score"); }, 3 * kLevelSeconds)) << driver.Report();
    driver.Wait(1);
    for (const char* text : {"You broke the core!", "Your score", "BEST"}) {
        EXPECT_TRUE(driver.Shows(text)) << text;
    }
    EXPECT_TRUE(driver.Shows(Engine::GroupDigits(Score())));
    heard.Hold(driver);
}

// At the keys a run goes on to the last level, and ends there on the clock with its score. Two of the worlds are ones
// in which it once ended a level short.
TEST(tunnel, keyboard_player_plays_to_the_end_with_the_benchs_keys) {
    for (const std::uint64_t seed : {0, 9, 16}) {
        SCOPED_TRACE(seed);
        Tools::Driver driver({.seed = seed});
        Start(driver);
        // One world's run is enough to hear the mix at the keys; the others only play.
        std::optional<Tools::HeardMix> heard;
        if (seed == 0) {
            heard.emplace("Quasar Edge, at the keys");
        }
        Tools::KeyboardTunnelPlayer player(driver, kRobot);
        const int last = static_cast<int>(The<TunnelLevelManager>().LevelList().size()) - 1;
        ASSERT_TRUE(player.PlayUntil([&] { return driver.Shows("Your score"); }, (last + 2) * kLevelSeconds))
            << driver.Report();
        EXPECT_EQ(Level(), last);
        EXPECT_TRUE(driver.Shows("Your score"));
        EXPECT_GT(Score(), 5 * kNaiveScore);
        EXPECT_FALSE(CoreCounter().IsShowing());
        if (heard) {
            heard->Hold(driver);
        }
    }
}

}  // namespace
