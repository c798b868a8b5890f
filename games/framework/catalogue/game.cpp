#include "games/framework/catalogue/game.h"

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

}  // namespace ZorvikVune::GameManagement
