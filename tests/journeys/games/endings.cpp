#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "games/shooter/game_manager.h"
#include "tools/bots/brick_bot.h"
#include "tools/bots/shake_bot.h"
#include "tools/bots/shooter_bot.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/driver.h"

// Every way that each game ends says why on its card, and a win is headed as one: the player reaches each ending as a
// person would, and the card or line that comes says what that person would want to hear. A puzzle's level that runs
// out of time, which a person meets only on a later level, is in the puzzle's own journeys.
namespace {

using Tools::Driver;
using Tools::ShooterBot;

constexpr const char* kRobot = "ZV-01AB";
constexpr float kLongestPlaySeconds = 900;

template <class Bot>
bool PlayUntil(Driver& driver, Bot& bot, std::string_view what, float seconds = kLongestPlaySeconds) {
    return driver.WaitFor([&] { return driver.Shows(what) || (bot.Act(), false); }, seconds);
}

// The shake puzzle's first level, past its hint.
constexpr const char* kFirstPuzzle = R"(
include steps/start_shake.script
until "Shake or tap to go on"
wait 1
press 360 640
release
wait 2.5
)";

struct Ending {
    const char* game;
    const char* ending;
    const char* start;
    // Plays until the ending shows, and gives false if it does not come.
    bool (*reach)(Driver& driver);
    std::vector<const char*> shown;
    std::vector<const char*> notShown;
};

const Ending kEndings[] = {
    {"Drask",
     "the ship is destroyed",
     "include steps/start_shooter.script",
     [](Driver& driver) { return ShooterBot(driver, kRobot, ShooterBot::Player::Idle).PlayUntil("Score *", 60); },
     {"Game over", "Your ship was destroyed.", "Score *"},
     {"You made it home!"}},
    // A continue comes with the score; then the ship is left to its fate, and nobody taps to fly again.
    {"Drask",
     "a continue is not taken",
     "include steps/start_shooter.script",
     [](Driver& driver) {
         ShooterBot skilled(driver, kRobot);
         const Engine::Ref game(Engine::World::Current().FindFirst<VozarIzudo::GameManager>());
         if (!driver.WaitFor([&] { return game->Continues() > 0 || (skilled.Act(), false); }, kLongestPlaySeconds)) {
             return false;
         }
         driver.Play(fmt::format("robot {} tilt 0 0", kRobot));
         return driver.WaitFor([&] { return driver.Shows("Score *"); }, 300);
     },
     {"Game over", "You did not fly again in time.", "Score *"},
     {"You made it home!"}},
    {"Drask",
     "the Queen is defeated",
     "include steps/start_shooter.script",
     [](Driver& driver) { return ShooterBot(driver, kRobot).PlayUntil("Score *", kLongestPlaySeconds); },
     {"You made it home!", "The Drask Queen is defeated.", "Score *"},
     {"Game over"}},
    {"Quasar Edge",
     "the clock runs out",
     "tap \"Quasar Edge\"\ntap Start",
     [](Driver& driver) { return driver.WaitFor([&] { return driver.Shows("Your score"); }, 70); },
     {"Game over", "Out of time in level 1", "Your score"},
     {"You won!", "You broke the core!"}},
    {"Quasar Edge",
     "the core is broken, then the clock runs out",
     "tap \"Quasar Edge\"\ntap Start",
     [](Driver& driver) {
         Tools::SkilledTunnelPlayer skilled(driver, kRobot);
         return skilled.PlayUntil([&] { return driver.Shows("Your score"); }, kLongestPlaySeconds);
     },
     {"You won!", "You broke the core!", "Out of time in level *", "Your score"},
     {"Game over"}},
    {"Shakedown",
     "the ball misses",
     kFirstPuzzle,
     [](Driver& driver) {
         driver.Play(fmt::format("robot {0} twist 200\nwait 1.5\nrobot {0} twist 0\nrobot {0} shake", kRobot));
         return driver.WaitFor([&] { return driver.Shows("Missed!"); }, 20);
     },
     {"Missed!"},
     {"Out of time!"}},
    {"Shakedown",
     "the last level is solved",
     kFirstPuzzle,
     [](Driver& driver) {
         Tools::ShakeBot skilled(kRobot);
         return PlayUntil(driver, skilled, "Puzzle solved!");
     },
     {"Puzzle solved!"},
     {}},
    {"Orbit Lap",
     "the ball gets out",
     "include steps/start_brick.script",
     [](Driver& driver) { return driver.WaitFor([&] { return driver.Shows("Ball lost!*"); }, 30); },
     {"Ball lost! Best trip yet: *"},
     {}},
    {"Orbit Lap",
     "the last ring is cleared",
     "include steps/start_brick.script",
     [](Driver& driver) {
         Tools::BrickBot skilled(driver, Tools::BrickBot::Player::Skilled);
         return skilled.PlayUntil([&] { return driver.Shows("All rings cleared: *"); }, kLongestPlaySeconds);
     },
     {"All rings cleared: *"},
     {"Ball lost!*"}},
};

TEST(games, every_ending_of_every_game_names_its_cause_and_a_win_is_headed_as_one) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(fmt::format("{}: {}", ending.game, ending.ending));
        Driver driver;
        driver.Play(fmt::format("include steps/connect.script\ninclude steps/open_games.script\n{}", ending.start));
        ASSERT_TRUE(ending.reach(driver)) << driver.Report();
        driver.Wait(0.5f);
        for (const char* text : ending.shown) {
            EXPECT_TRUE(driver.Shows(text)) << text << driver.Report();
        }
        for (const char* text : ending.notShown) {
            EXPECT_FALSE(driver.Shows(text)) << text;
        }
    }
}

}  // namespace
