/*
 * Reads the catalogue from one deployed JSON file into Game entries. Load() hands the file's text
 * to Parse() and turns a missing file or bad JSON into an empty list with a log line.
 * CachedGameList() runs Load() once and keeps the outcome.
 */
#include "games/framework/catalogue/game_list.h"

#include "app/services/content/asset_paths.h"
#include "engine/device/files.h"
#include "engine/device/guid.h"
#include "engine/device/json_value.h"
#include "engine/scene/world.h"

namespace ZorvikVune::GameManagement::GameListProvider {
namespace {

Game ReadGame(const Engine::JsonValue& entry) {
    Game game;
    game.DisplayNameKey = entry["_displayNameKey"].Text(game.DisplayNameKey);
    // An entry without an id gets a new one at each load.
    game.Id = entry["_id"].Text(Engine::NewGuid());
    game.SceneName = entry["_sceneName"].Text();
    game.ThumbnailName = entry["_thumbnailName"].Text();
    game.MinAppVersionString = entry["_minAppVersionString"].Text(game.MinAppVersionString);
    game.DisplayedHudElements =
        static_cast<std::uint32_t>(entry["_displayedHudElements"].Integer(game.DisplayedHudElements));
    game.Params = entry["_params"].Text();
    return game;
}

// All or nothing: an entry that throws JsonError also drops those read before it.
std::optional<GameList> Parse(const std::string& text) {
    try {
        const auto document = Engine::JsonValue::Parse(text);
        GameList list;
        for (const Engine::JsonValue& entry : document["Games"].Items()) {
            list.Games.push_back(ReadGame(entry));
        }
        return list;
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

// It holds JSON, whatever its name says.
std::filesystem::path ListPath() {
    return AssetManagement::AssetPaths::GetDeployPath("Core/Games/menu.csv");
}

GameList Load() {
    Engine::Log::Info("Loading game list from {}", ListPath().string());
    const auto text = Engine::Use<Engine::Files>().Read(ListPath());
    if (text && text->empty()) {
        Engine::Log::Info("Found empty game list, starting fresh.");
        return {};
    }
    auto list = text ? Parse(*text) : std::nullopt;
    if (!list) {
        Engine::Log::Info("Failed to find game list, starting fresh.");
        return {};
    }
    Engine::Log::Info("Found {} games in the list", list->Games.size());
    // `*list` is not a plain local name, so without the move the vector would be copied.
    return std::move(*list);
}

const GameList& CachedGameList() {
    // An empty list from a failed load is kept as well, until the program ends.
    static const GameList kList = Load();
    return kList;
}

}  // namespace ZorvikVune::GameManagement::GameListProvider
