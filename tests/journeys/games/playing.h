#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tools/driver/driver.h"

// What the games' journeys share: the robot that the steps connect, the way into each game, and play until something
// holds.
namespace Journeys {

// The robot that steps/connect.script connects.
inline constexpr const char* kRobot = "ZV-01AB";

// From the start, with the robot connected, to the first level of a game, by steps/start_<game>.script: "shake",
// "shooter", "tunnel" or "brick".
inline std::string ToFirstLevel(std::string_view game) {
    // The tunnel's steps open the menu of games themselves.
    const std::string_view toGames = game == "tunnel" ? "" : "include steps/open_games.script\n";
    return fmt::format("include steps/connect.script\n{}include steps/start_{}.script\n", toGames, game);
}

// Lets the bot act in every frame until the condition holds; false if it has not within the seconds.
template <class Bot>
bool PlayUntil(Tools::Driver& driver, Bot& bot, const std::function<bool()>& condition, float seconds = 40) {
    return driver.WaitFor([&] { return condition() || (bot.Act(), false); }, seconds);
}

}  // namespace Journeys
