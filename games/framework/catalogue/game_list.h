#pragma once

#include <filesystem>
#include <vector>

#include "games/framework/catalogue/game.h"

namespace ZorvikVune::GameManagement {

struct GameList {
    std::vector<Game> Games;
};

// Reads the catalogue of games that comes with the deployed content.
namespace GameListProvider {

std::filesystem::path ListPath();

// Reads the file anew. One that is missing or malformed gives an empty list.
GameList Load();

// What the first call loaded.
const GameList& CachedGameList();

}  // namespace GameListProvider
}  // namespace ZorvikVune::GameManagement
