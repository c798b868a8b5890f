#include "games/framework/catalogue/game.h"

#include <filesystem>

#include "app/services/asset_paths.h"
#include "app/shell/localization.h"

namespace ZorvikVune::GameManagement {

std::string Game::DisplayName() const {
    return Localization::Localize(DisplayNameKey);
}

std::string Game::ThumbnailUrl() const {
    using namespace AssetManagement::AssetPaths;
    return PathToUrl(GetDeployPath("Core/Games/Thumbnails/" + ThumbnailName));
}

Engine::Sprite Game::IconAmong(const std::vector<Engine::Sprite>& sprites) const {
    const auto name = std::filesystem::path(ThumbnailName).stem();
    for (const Engine::Sprite& sprite : sprites) {
        if (std::filesystem::path(sprite.Name()).stem() == name) {
            return sprite;
        }
    }
    return {};
}

}  // namespace ZorvikVune::GameManagement
