/*
 * Builds the game menu and starts the game whose card is chosen. On its first frame the
 * initializer loads the catalogue, drops the entries that IsPlayable() refuses and makes a card
 * from the prefab for each of the rest. PlayGame() later takes the scene name from the entry that
 * the card holds.
 */
#include "games/framework/catalogue/game_menu.h"

#include "app/services/app_version.h"
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/scene/world.h"
#include "games/framework/catalogue/game_list.h"

namespace ZorvikVune::GameManagement {
namespace {

constexpr float kGlowAlpha = 0.45f;

// The catalogue is downloaded, so an entry may name a version that is none, or a scene that this app lacks.
bool IsPlayable(const Game& game) {
    const auto appVersion = AssetManagement::AppVersion::CurrentVersion();
    const auto minAppVersion = game.MinAppVersion();
    // Has to come before the comparison, which dereferences the optional.
    if (!minAppVersion) {
        Engine::Log::Warning("Omitting game {}: {} is not a version", game.DisplayName(), game.MinAppVersionString);
        return false;
    }
    // Only a lower app version is refused: a game that asks for 0.5.0 runs in 0.5.0, but not in
    // 0.4.9.
    if (appVersion < *minAppVersion) {
        Engine::Log::Warning("Omitting game {}: Requires version {}; app is version {}", game.DisplayName(),
                             game.MinAppVersionString, appVersion.ToString());
        return false;
    }
    // PlayGame() goes to this scene by name, so an unknown one is caught here, before there is a
    // card to press.
    if (!Engine::World::Current().Data().FindScene(game.SceneName)) {
        Engine::Log::Warning("Omitting game {}: there is no scene {}", game.DisplayName(), game.SceneName);
        return false;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(GameMenuItem);
REGISTER_COMPONENT(GameMenuInitializerBehaviour);

void GameMenuItem::Describe(Engine::Schema<GameMenuItem>& schema) {
    schema.Field("nameLabel", &GameMenuItem::_nameLabel)
        .Field("hintLabel", &GameMenuItem::_hintLabel)
        .Field("thumbnail", &GameMenuItem::_thumbnail)
        .Field("glow", &GameMenuItem::_glow)
        .Field("accents", &GameMenuItem::_accents)
        .Operation("PlayGame", &GameMenuItem::PlayGame);
}

void GameMenuItem::InitializeForGame(const Game& game, const Engine::Sprite& icon) {
    // A copy, since the list in FirstFrame() is a local that is gone by the time the card is
    // pressed.
    _game = game;
    _nameLabel->SetTerm(game.DisplayNameKey);
    if (icon) {
        _thumbnail->SetSprite(icon);
    }
    // A game without an accent leaves the hint and the glow as the prefab has them.
    if (const auto accent = _accents.find(game.DisplayNameKey); accent != _accents.end()) {
        _hintLabel->SetTerm(game.DisplayNameKey + "_hint");
        _hintLabel->SetColor(accent->second);
        _glow->SetColor(accent->second.WithAlpha(kGlowAlpha));
    }
}

void GameMenuItem::PlayGame() {
    if (auto* flow = SceneFlowControllerSingletonBehaviour::Instance()) {
        auto wipe = SceneTransitionController::Create(TransitionPosition::BottomRight, TransitionMotionType::Collapse);
        // "GameHUD" stands both among the scenes to leave and among those to enter, which is what
        // makes the HUD a fresh one.
        flow->InitiateSceneFlowChange({"GameSelection", "GameHUD"}, {_game.SceneName, "GameHUD"}, std::move(wipe),
                                      true);
    }
}

void GameMenuInitializerBehaviour::Describe(Engine::Schema<GameMenuInitializerBehaviour>& schema) {
    schema.Field("menuItemParent", &GameMenuInitializerBehaviour::_menuItemParent)
        .Field("gameMenuItemPrefab", &GameMenuInitializerBehaviour::_gameMenuItemPrefab)
        .Field("gameIconSprites", &GameMenuInitializerBehaviour::_gameIconSprites);
}

void GameMenuInitializerBehaviour::FirstFrame() {
    const auto games = GameListProvider::Load().Games;
    if (games.empty()) {
        Engine::Log::Error("Failed to load any games");
    }
    // Backwards, so entries A, B, C give cards in the order C, B, A.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (IsPlayable(*game)) {
            Engine::Instantiate(*_gameMenuItemPrefab, _menuItemParent.Get())
                .InitializeForGame(*game, game->IconAmong(_gameIconSprites));
        }
    }
}

}  // namespace ZorvikVune::GameManagement
