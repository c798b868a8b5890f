#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "games/shooter/game_manager.h"
#include "tools/bots/brick_bot.h"
#include "tools/bots/shake_bot.h"
#include "tools/bots/shooter_bot.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/driver.h"

// Every way that each game ends says why on its card, and a win is headed as one: the player reaches each ending as a
// person would, and the card or line that comes says what that person would want to hear, and nothing of another
// ending. Then the game goes on or starts over, and the next game's first ending says only its own. A puzzle's level
// that runs out of time, which a person meets only on a later level, is in the puzzle's own journeys.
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
    // From the card, once it has gone, to where the game's first ending can be reached again; null where the game
    // does not go on.
    const char* again = nullptr;
    // What that next ending shows, and does not, if not what the game's first ending does.
    std::vector<const char*> nextShown = {};
    std::vector<const char*> nextNotShown = {};
};

constexpr const char* kStartAgain = "until Start 20\ntap Start";
// A trip that follows another scores what that one did, or less, so its end is no best.
const std::vector<const char*> kNextTripShown = {"Ball lost!*"};
const std::vector<const char*> kNextTripNotShown = {"Ball lost! Best trip yet: *", "All rings cleared: *"};
// A run held still may be carried through a gate now and then.
const std::vector<const char*> kNextRunShown = {"Game over", "Out of time in level *", "Your score"};
const std::vector<const char*> kNextRunNotShown = {"You won!", "You broke the core!"};

const Ending kEndings[] = {
    {"Drask",
     "the ship is destroyed",
     "include steps/start_shooter.script",
     [](Driver& driver) { return ShooterBot(driver, kRobot, ShooterBot::Player::Idle).PlayUntil("Score *", 60); },
     {"Game over", "Your ship was destroyed.", "Score *"},
     {"You made it home!", "You did not fly again in time.", "The Drask Queen is defeated."},
     kStartAgain},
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
     {"You made it home!", "Your ship was destroyed."},
     kStartAgain},
    {"Drask",
     "the Queen is defeated",
     "include steps/start_shooter.script",
     [](Driver& driver) { return ShooterBot(driver, kRobot).PlayUntil("Score *", kLongestPlaySeconds); },
     {"You made it home!", "The Drask Queen is defeated.", "Score *"},
     {"Game over", "Your ship was destroyed.", "You did not fly again in time."},
     kStartAgain},
    // A wave's end is a card within a game that goes on.
    {"Drask",
     "a wave is cleared",
     "include steps/start_shooter.script",
     [](Driver& driver) { return ShooterBot(driver, kRobot).PlayUntil("Wave 1 complete", 120); },
     {"Wave 1 complete"},
     {"Game over", "You made it home!", "Wave 2 complete"}},
    {"Quasar Edge",
     "the clock runs out",
     "tap \"Quasar Edge\"\ntap Start",
     [](Driver& driver) { return driver.WaitFor([&] { return driver.Shows("Your score"); }, 200); },
     {"Game over", "Out of time in level 1", "Your score"},
     {"You won!", "You broke the core!"},
     kStartAgain,
     kNextRunShown,
     kNextRunNotShown},
    {"Quasar Edge",
     "the core is broken, then the clock runs out",
     "tap \"Quasar Edge\"\ntap Start",
     [](Driver& driver) {
         Tools::SkilledTunnelPlayer skilled(driver, kRobot);
         return skilled.PlayUntil([&] { return driver.Shows("Your score"); }, kLongestPlaySeconds);
     },
     {"You won!", "You broke the core!", "Your score"},
     {"Game over", "Out of time in level *"},
     kStartAgain,
     kNextRunShown,
     kNextRunNotShown},
    {"Shakedown",
     "the ball misses",
     kFirstPuzzle,
     [](Driver& driver) {
         driver.Play(fmt::format("robot {0} twist 200\nwait 1.5\nrobot {0} twist 0\nrobot {0} shake", kRobot));
         return driver.WaitFor([&] { return driver.Shows("Missed!"); }, 20);
     },
     {"Missed!"},
     {"Out of time!", "Zapped!", "Puzzle solved!"},
     "until \"Shake or tap to go on\" 20\nwait 1\npress 360 640\nrelease\nwait 2.5"},
    {"Shakedown",
     "a level is solved with every star",
     kFirstPuzzle,
     [](Driver& driver) {
         Tools::ShakeBot skilled(kRobot);
         return PlayUntil(driver, skilled, "Perfect!", 60);
     },
     {"Perfect!"},
     {"Missed!", "Out of time!", "Zapped!", "Puzzle solved!"}},
    {"Shakedown",
     "the last level is solved",
     kFirstPuzzle,
     [](Driver& driver) {
         Tools::ShakeBot skilled(kRobot);
         return PlayUntil(driver, skilled, "Puzzle solved!");
     },
     {"Puzzle solved!"},
     {"Missed!", "Out of time!"}},
    {"Orbit Lap",
     "the ball gets out",
     "include steps/start_brick.script",
     [](Driver& driver) { return driver.WaitFor([&] { return driver.Shows("Ball lost!*"); }, 30); },
     {"Ball lost! Best trip yet: *"},
     {"All rings cleared: *"},
     "",
     kNextTripShown,
     kNextTripNotShown},
    {"Orbit Lap",
     "the last ring is cleared",
     "include steps/start_brick.script",
     [](Driver& driver) {
         Tools::BrickBot skilled(driver, Tools::BrickBot::Player::Skilled);
         return skilled.PlayUntil([&] { return driver.Shows("All rings cleared: *"); }, kLongestPlaySeconds);
     },
     {"All rings cleared: *"},
     {"Ball lost!*"},
     "",
     kNextTripShown,
     {"All rings cleared: *"}},
};

void ExpectShows(const Driver& driver, const std::vector<const char*>& shown,
                 const std::vector<const char*>& notShown) {
    for (const char* text : shown) {
        EXPECT_TRUE(driver.Shows(text)) << text << driver.Report();
    }
    for (const char* text : notShown) {
        EXPECT_FALSE(driver.Shows(text)) << text;
    }
}

const Ending& FirstEndingOf(std::string_view game) {
    return *std::ranges::find(kEndings, game, &Ending::game);
}

TEST(games, every_ending_of_every_game_names_its_cause_and_a_win_is_headed_as_one) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(fmt::format("{}: {}", ending.game, ending.ending));
        Driver driver;
        driver.Play(fmt::format("include steps/connect.script\ninclude steps/open_games.script\n{}", ending.start));
        ASSERT_TRUE(ending.reach(driver)) << driver.Report();
        driver.Wait(0.5f);
        ExpectShows(driver, ending.shown, ending.notShown);
        if (!ending.again) {
            continue;
        }
        SCOPED_TRACE("the game after it");
        const auto cardShows = [&] {
            return std::ranges::any_of(ending.shown, [&](const char* text) { return driver.Shows(text); });
        };
        ASSERT_TRUE(driver.WaitFor([&] { return !cardShows(); }, 30)) << driver.Report();
        driver.Play(ending.again);
        const Ending& next = FirstEndingOf(ending.game);
        ASSERT_TRUE(next.reach(driver)) << driver.Report();
        driver.Wait(0.5f);
        ExpectShows(driver, ending.nextShown.empty() ? next.shown : ending.nextShown,
                    ending.nextShown.empty() ? next.notShown : ending.nextNotShown);
    }
}

}  // namespace
