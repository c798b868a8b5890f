#include <gtest/gtest.h>

#include "tools/bots/shake_bot.h"
#include "tools/bots/shooter_bot.h"
#include "tools/driver/driver.h"

namespace {

using Tools::Driver;

// Each game's start sheet, play, pause sheet and cards, each met with each of the five ways a person or the phone may
// interrupt it: what is on the screen afterwards. A game that has ended is paused by none of them, and no card shows
// through the pause sheet.
struct Card {
    const char* text;
    bool endsTheGame;
    void (*reach)(Driver& driver);  // From play.
};

struct Game {
    const char* name;
    const char* reachPlay;  // From the start, to where the pause button shows.
    std::vector<Card> cards;
};

constexpr const char* kRobot = "ZV-01AB";

template <class Bot>
void PlayUntil(Driver& driver, Bot bot, std::string_view what) {
    ASSERT_TRUE(driver.WaitFor([&] { return driver.Shows(what) || (bot.Act(), false); }, 100)) << what;
}

const Game kGames[] = {
    {"Drask",
     "wait 2",
     {{"Game over", true, [](Driver& driver) { driver.Play("until \"Game over\" 120"); }},
      {"Wave 1 complete", false,
       [](Driver& driver) { ASSERT_TRUE(Tools::ShooterBot(driver, kRobot).PlayUntil("Wave 1 complete", 100)); }}}},
    {"Quasar Edge", "wait 2", {{"Game over", true, [](Driver& driver) { driver.Play("until \"Game over\" 200"); }}}},
    // A shake ends the level's hint, the next launches the ball, which misses when nothing aims it.
    {"Shakedown",
     "wait 3\nrobot ZV-01AB shake\nwait 4",
     {{"Missed!", false, [](Driver& driver) { driver.Play("robot ZV-01AB shake\nuntil \"Missed!\" 40"); }},
      {"Perfect!", false, [](Driver& driver) { PlayUntil(driver, Tools::ShakeBot(kRobot), "Perfect!"); }}}},
    {"Orbit Lap", "wait 2", {{"Ball lost!*", false, [](Driver& driver) { driver.Play("until \"Ball lost!*\" 60"); }}}},
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

enum class Screen { StartSheet, Play, PauseSheet, Card };

// A screen of a game, with the card that it is if it is one.
struct Place {
    Screen screen;
    const Card* card = nullptr;
};
enum class Act { Back, PauseButton, Tap, RobotDrop, Background };

std::vector<Place> PlacesOf(const Game& game) {
    std::vector<Place> places{{Screen::StartSheet}, {Screen::Play}, {Screen::PauseSheet}};
    for (const Card& card : game.cards) {
        places.push_back({Screen::Card, &card});
    }
    return places;
}
constexpr Act kActs[] = {Act::Back, Act::PauseButton, Act::Tap, Act::RobotDrop, Act::Background};

std::string NameOf(const Place& place) {
    constexpr const char* kNames[] = {"start sheet", "play", "pause sheet", "card"};
    const std::string name = kNames[static_cast<int>(place.screen)];
    return place.card ? fmt::format("{} \"{}\"", name, place.card->text) : name;
}

const char* NameOf(Act act) {
    constexpr const char* kNames[] = {"back", "pause button", "tap", "robot drop", "background"};
    return kNames[static_cast<int>(act)];
}

void Reach(Driver& driver, const Game& game, const Place& place) {
    driver.Play(fmt::format("tap \"{}\"\nuntil Start", game.name));
    if (place.screen == Screen::StartSheet) {
        return;
    }
    driver.Play("tap Start");
    driver.Play(game.reachPlay);
    if (place.screen == Screen::PauseSheet) {
        driver.Play("tap PauseButton\nuntil PAUSED");
    } else if (place.card) {
        place.card->reach(driver);
    }
}

// The pause button is under the sheets, where a person cannot reach it; in play a person taps where it is, whether or
// not it shows.
void Do(Driver& driver, Act act) {
    switch (act) {
        case Act::Back:
            driver.Play("key esc\nwait 2");
            break;
        case Act::PauseButton:
            if (!driver.Shows("Start") && !driver.Shows("PAUSED")) {
                driver.Play("press 636 1196\nrelease\nwait 1");
            }
            break;
        case Act::Tap:
            driver.Play("press 360 560\nrelease\nwait 1");
            break;
        case Act::RobotDrop:
            driver.Play(R"(
robot ZV-01AB off
until "Robot disconnected" 20
robot ZV-01AB on
await robot ZV-01AB link connected
wait 3
)");
            break;
        case Act::Background:
            driver.Play("background\nforeground\nwait 1");
            break;
    }
}

enum class Outcome { StartSheet, Paused, Menu, Playing };

// A person on the sheet or in a pause goes one step back with Back; any other interruption of play pauses it. A game
// that has ended goes to its start sheet on Back and otherwise stays as it is, unpaused.
Outcome Expected(const Place& place, Act act) {
    const bool ended = place.card && place.card->endsTheGame;
    switch (place.screen) {
        case Screen::StartSheet:
            return act == Act::Back ? Outcome::Menu : Outcome::StartSheet;
        case Screen::PauseSheet:
            return act == Act::Back ? Outcome::Menu : Outcome::Paused;
        case Screen::Play:
        case Screen::Card:
            if (ended) {
                return act == Act::Back ? Outcome::StartSheet : Outcome::Playing;
            }
            return act == Act::Tap ? Outcome::Playing : Outcome::Paused;
    }
    return Outcome::Playing;
}

// What a card says must not show through the pause sheet, nor over the start sheet.
std::string Check(const Driver& driver, const Game& game, Outcome outcome) {
    const auto showsACard = [&] {
        return std::ranges::any_of(game.cards, [&](const Card& card) { return driver.Shows(card.text); });
    };
    const bool paused = driver.Shows("PAUSED");
    switch (outcome) {
        case Outcome::Menu:
            return driver.Shows("scene:GameSelection") && !driver.Shows("scene:GameHUD") ? "" : "not the menu of games";
        case Outcome::StartSheet:
            return driver.Shows("Start") && !paused && !showsACard() ? "" : "not the start sheet alone";
        case Outcome::Paused:
            if (!paused || !driver.Shows("Resume")) {
                return "not paused";
            }
            return showsACard() ? "a card shows through the pause sheet" : "";
        case Outcome::Playing:
            return paused ? "paused" : "";
    }
    return "";
}

class EveryCard : public testing::TestWithParam<Game> {};

TEST_P(EveryCard, MetWithEachInterruption) {
    const Game& game = GetParam();
    for (const Place& place : PlacesOf(game)) {
        for (const Act act : kActs) {
            SCOPED_TRACE(fmt::format("{} on the {}", NameOf(act), NameOf(place)));
            Driver driver;
            try {
                driver.Play("include steps/connect.script\ninclude steps/open_games.script");
                Reach(driver, game, place);
                Do(driver, act);
                const std::string fault = Check(driver, game, Expected(place, act));
                EXPECT_EQ(fault, "") << driver.Report();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(games, EveryCard, testing::ValuesIn(kGames), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

// While the menu gives way to the game, the menu's back key is still held: a press then goes to the start sheet that
// comes, and leaves it for the menu, as one on the sheet itself does.
TEST(games, back_just_after_choosing_a_game_goes_back_to_the_menu) {
    for (const Game& game : kGames) {
        for (const char* delay : {"0", "0.1", "0.25", "1"}) {
            SCOPED_TRACE(fmt::format("{} after {} s", game.name, delay));
            Driver driver;
            driver.Play(fmt::format(R"(
include steps/connect.script
include steps/open_games.script
tap "{}"
wait {}
key esc
until scene:GameSelection
absent scene:GameHUD 3
tap "{}"
until Start
)",
                                    game.name, delay, game.name));
        }
    }
}

}  // namespace
