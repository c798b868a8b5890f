/*
 * Turns the raw texts of a catalogue entry into what its users need: a localised name, a thumbnail
 * address, a version to compare and a matching sprite. Version texts go through one parser that
 * answers a bad text with an empty optional, so callers test the result and catch nothing.
 */
#include "games/framework/catalogue/game.h"

#include <filesystem>

#include "app/services/content/asset_paths.h"
#include "app/shell/localization.h"

namespace ZorvikVune::GameManagement {

namespace {

std::optional<Zorvik::Platform::Semver> ParseVersion(const std::string& text) {
    try {
        return Zorvik::Platform::Semver(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Game::DisplayName() const {
    return Localization::Localize(DisplayNameKey);
}

std::string Game::ThumbnailUrl() const {
    using namespace AssetManagement::AssetPaths;
    return PathToUrl(GetDeployPath("Core/Games/Thumbnails/" + ThumbnailName));
}

std::optional<Zorvik::Platform::Semver> Game::MinAppVersion() const {
    return ParseVersion(MinAppVersionString);
}

void Game::SetMinAppVersionString(std::string text) {
    // The parse is only a check; the text itself is stored.
    if (ParseVersion(text)) {
        MinAppVersionString = std::move(text);
    }
}

Engine::Sprite Game::IconAmong(const std::vector<Engine::Sprite>& sprites) const {
    // Stems are compared, so "thumbs/kart.png" finds a sprite named "kart".
    const auto name = std::filesystem::path(ThumbnailName).stem();
    for (const Engine::Sprite& sprite : sprites) {
        if (std::filesystem::path(sprite.Name()).stem() == name) {
            return sprite;
        }
    }
    return {};
}

}  // namespace ZorvikVune::GameManagement
