#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/framework/catalogue/game.h"

namespace ZorvikVune::GameManagement {

// A game's card in the menu.
class GameMenuItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameMenuItem>& schema);

    // With no icon the thumbnail keeps the placeholder that it was made with.
    void InitializeForGame(const Game& game, const Engine::Sprite& icon);
    const Game& GetGame() const { return _game; }

    // Swaps the menu for the game and a fresh HUD.
    void PlayGame();

private:
    Engine::Ref<Engine::Text> _nameLabel;
    Engine::Ref<Engine::Image> _thumbnail;

    // By the key of its name, the colour of each game that also has a text "<key>_hint".
    std::map<std::string, Engine::Color> _accents;
    Engine::Ref<Engine::Text> _hintLabel;
    Engine::Ref<Engine::Graphic> _glow;
    Game _game;
};

// Fills the menu with a card for each game of the catalogue that this version of the app can play, the last first.
class GameMenuInitializerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameMenuInitializerBehaviour>& schema);

private:
    void FirstFrame() override;

    Engine::Ref<Engine::Object> _menuItemParent;
    Engine::Ref<GameMenuItem> _gameMenuItemPrefab;
    std::vector<Engine::Sprite> _gameIconSprites;
};

}  // namespace ZorvikVune::GameManagement
