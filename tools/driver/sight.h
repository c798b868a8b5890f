#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a person sees of the running app. See Driver for `what`.
namespace Tools::Sight {

// On canvases and in the games' worlds, each on one line.
std::vector<std::string> Texts();

bool Shows(std::string_view what);

// Where a finger would reach the thing, if it would.
std::optional<Engine::Vec2> PlaceToTap(std::string_view what);

// The names of the loaded scenes but the first, which is always there, joined by +: where the user is.
std::string LoadedScenes();

// One line of JSON: the loaded scenes, the visible texts, the tappable things and the robots.
std::string Dump(bool withRobots = true);

}  // namespace Tools::Sight
