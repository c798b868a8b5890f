/*
 * Gives scripts a command that lets a bot play the running game until something shows on screen.
 * Play reads the line, Player builds the matching bot and wraps it as a function that plays one
 * frame, and the driver's wait calls that function between its checks. An unknown game or player,
 * a missing "until" or a wait that runs out ends in a Failure.
 */
#include "tools/bots/script_players.h"

#include <memory>

#include <fmt/format.h>

#include "tools/bots/brick_bot.h"
#include "tools/bots/shake_bot.h"
#include "tools/bots/shooter_bot.h"
#include "tools/bots/tunnel_bot.h"
#include "tools/driver/script.h"

namespace Tools {
namespace {

// The robot that the usual steps connect.
constexpr const char* kRobot = "ZV-01AB";

// A frame's worth of play, for the game that is running.
std::function<void()> Player(Driver& driver, const std::string& game, const std::string& player,
                             const std::string& robot) {
    if (game == "tunnel" && (player == "skilled" || player == "naive")) {
        // Shared, because the returned function must be copyable and has to keep the bot alive
        // after this call ends.
        std::shared_ptr<TunnelPlayer> bot;
        if (player == "skilled") {
            bot = std::make_shared<SkilledTunnelPlayer>(driver, robot);
        } else {
            bot = std::make_shared<NaiveTunnelPlayer>(driver, robot, static_cast<unsigned>(driver.Seed()));
        }
        return [bot] { bot->Act(); };
    }
    if (game == "shake" && (player == "skilled" || player == "naive")) {
        auto bot = std::make_shared<ShakeBot>(
            robot, player == "skilled" ? ShakeBot::Player::Skilled : ShakeBot::Player::Naive);
        return [bot] { bot->Act(); };
    }
    if (game == "shooter" && (player == "skilled" || player == "naive")) {
        auto bot = std::make_shared<ShooterBot>(
            driver, robot, player == "skilled" ? ShooterBot::Player::Skilled : ShooterBot::Player::Naive);
        return [bot] { bot->Act(); };
    }
    if (game == "brick" && (player == "skilled" || player == "naive")) {
        auto bot = std::make_shared<BrickBot>(
            driver, player == "skilled" ? BrickBot::Player::Skilled : BrickBot::Player::Naive, robot);
        return [bot] { bot->Act(); };
    }
    throw Failure(
        fmt::format("there is no {} player of '{}': expected tunnel, shake, shooter or brick, then skilled or naive",
                    player, game));
}

void Play(Driver& driver, Words& line) {
    const std::string game = line.Word();
    const std::string player = line.Word();
    std::string robot = kRobot;
    // A word here that is not "until" is taken as the robot's name, and "until" must then follow
    // it.
    if (!line.Accept("until")) {
        robot = line.Word();
        if (!line.Accept("until")) {
            throw Failure("expected until");
        }
    }
    // The number comes off the end before the rest is read, so it does not become part of the text
    // to look for.
    const float seconds = line.TrailingNumber().value_or(Driver::kPatienceSeconds);
    const std::string what = line.Rest();
    const std::function<void()> act = Player(driver, game, player, robot);
    // The screen is checked first, so the bot does not act if the text already shows. Otherwise it
    // plays one frame's worth, and the comma makes the condition false so that the wait goes on.
    if (!driver.WaitFor([&] { return driver.Shows(what) || (act(), false); }, seconds)) {
        throw Failure(fmt::format("'{}' did not show in {} s of play", what, seconds));
    }
}

}  // namespace

void AddPlayersToScripts() {
    // Call this before running a script that uses the command.
    AddScriptCommand("play", Play);
}

}  // namespace Tools
