/*
 * Plays the opening of each game in one table with a bot, under different conditions: other
 * robots, a robot lost in play, a dialog over the game. A table entry pairs the name to tap in the
 * menu of games with a function that plays until a text shows, and gives false if its time runs
 * out first. Start needs that menu on the screen, so where one driver serves several games, Leave
 * must bring it back before the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/journeys/games/playing.h"
#include "tools/bots/brick_bot.h"
#include "tools/bots/shake_bot.h"
#include "tools/bots/shooter_bot.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/driver.h"

namespace {

using Tools::Driver;

struct Game {
    const char* name;

    // Plays as far as nobody gets whose robot does not steer.
    bool (*playOpening)(Driver& driver, const char* robot);
};

const Game kGames[] = {
    {"Drask", [](Driver& driver,
                 const char* robot) { return Tools::ShooterBot(driver, robot).PlayUntil("Wave 1 complete", 100); }},
    {"Quasar Edge",
     [](Driver& driver, const char* robot) {
         return Tools::SkilledTunnelPlayer(driver, robot).PlayUntil([&] { return driver.Shows("2,*"); }, 60);
     }},
    {"Shakedown",
     [](Driver& driver, const char* robot) {
         // This bot is not given the driver, so the shared loop runs the frames and checks for the
         // text before each act.
         Tools::ShakeBot bot(robot);
         return Journeys::PlayUntil(
             driver, bot, [&] { return driver.Shows("Perfect!"); }, 60);
     }},
    {"Orbit Lap",
     [](Driver& driver, const char* robot) {
         Tools::BrickBot bot(driver, Tools::BrickBot::Player::Skilled, robot);
         return bot.PlayUntil([&] { return driver.Shows("1,*"); }, 60);
     }},
};

void Start(Driver& driver, const Game& game) {
    driver.Tap(game.name);
    driver.Tap("Start");
    driver.Wait(2);
}

void Leave(Driver& driver) {
    driver.Play("tap PauseButton\ntap \"All games\"\nuntil scene:GameSelection");
}

void PlayEveryGameWith(const std::string& connectStep, const char* robot) {
    Driver driver;
    driver.Play(fmt::format("include steps/{}.script\ninclude steps/open_games.script", connectStep));
    for (const Game& game : kGames) {
        Start(driver, game);
        ASSERT_TRUE(game.playOpening(driver, robot)) << game.name << driver.Report();
        Leave(driver);
        // Leaving must also let go of the robot: the next game starts only once stabilization is
        // back on and no stream is left running.
        driver.Play(fmt::format("await robot {0} stabilization on\nawait robot {0} streams none", robot));
    }
}

TEST(games, all_are_played_with_a_first_generation_robot) {
    PlayEveryGameWith("connect_classic", "ZORVIK-RGB");
}

TEST(games, all_are_played_with_a_robot_that_has_a_display) {
    PlayEveryGameWith("connect_jexo_plus", "JX-9C3D");
}

TEST(games, each_goes_on_with_another_robot_when_the_first_is_lost) {
    for (const Game& game : kGames) {
        Driver driver;
        driver.Play("include steps/connect.script\ninclude steps/open_games.script");
        Start(driver, game);
        // Stabilization is awaited on the second robot, so the bot starts only when the game has
        // taken that one over.
        driver.Play(R"(
robot ZV-01AB off
tap "Choose a robot"
tap DwixPlus
until scene:Connection
absent scene:Connection 60
tap Resume
await robot DX-77C0 stabilization off
)");
        // Each game has its own driver here, so one failure does not keep the others from being
        // tried.
        EXPECT_TRUE(game.playOpening(driver, "DX-77C0")) << game.name << driver.Report();
    }
}

TEST(games, a_dialog_pauses_each_and_leaving_gives_back_the_colour_that_the_user_chose) {
    Driver driver;
    // The drag picks the colour that is awaited as 255,0,0 after each game.
    driver.Play(R"(
include steps/connect.script
tap OpenRobotSettings
wait 1
drag 628 744 20 744 0.3
key esc
include steps/open_games.script
)");
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        Start(driver, game);
        Engine::Ref(Engine::World::Current().FindByName("RenamingNotice"))->Send("OpenDialog");

        // Longer than any of them lasts unattended.
        driver.Play("wait 70\ntap \"Got it\"\ntap Resume");
        ASSERT_TRUE(game.playOpening(driver, "ZV-01AB")) << driver.Report();
        Leave(driver);
        driver.Play("await robot ZV-01AB light 255,0,0");
    }
}

}  // namespace
