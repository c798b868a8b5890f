#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/framework/catalogue/game.h"
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune {
class GameState;
}

namespace ZorvikVune::Games {
class PoolEntity;
}

namespace ZorvikVune::GameManagement {

// The HUD's side of a game: readies the HUD's elements for it, and passes start, pause and dialog notices to its hub.
// Data calls it HudGameManager.
class GameManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameManager>& schema);

    // For a pool of flying texts, whose copies hang in the HUD and may outlive it: hides those still in play.
    static void FreeFlyingText(Games::PoolEntity& entity, bool stored);

    Engine::Object* FlyOverParent() const { return _flyOverParent.Get(); }
    Engine::Camera* UiCamera() const { return _uiCamera.Get(); }
    const std::vector<Engine::Ref<Ui::HudElement>>& HudElements() const { return _hudElements; }

    // Null until a game is announced.
    const Game* CurrentGame() const { return _currentGame ? &*_currentGame : nullptr; }
    void SetCurrentGameState(GameState& state);

    void ShowVignette();
    void HideVignette();

    // Starts the game, or resumes it.
    void StartGame();
    void PauseGame();
    // Loads a game that has ended afresh, without waiting for its card to pass.
    void StartOver();
    void OnConnectionScreenOpened();

    // Whether the HUD is the screen in front; the game hears of each change, and of how it stands when it connects.
    // The HUD's UiContext calls these as it is activated and deactivated.
    bool IsInFront() const { return _isInFront; }
    void OnInFront() { SetInFront(true); }
    void OnCovered() { SetInFront(false); }

private:
    void FirstFrame() override;
    void OnCurrentGameUpdated(const Game& game);
    void OnDialogOpened();
    std::string RecordOf(const Game& game) const;
    void SetInFront(bool inFront);

    Engine::Ref<Engine::Object> _vignette;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Text> _gameNameLabel;
    Engine::Ref<Engine::Text> _gameRulesLabel;
    Engine::Ref<Engine::Text> _gameRecordLabel;
    Engine::Ref<Engine::Image> _gamePicture;
    std::vector<Engine::Sprite> _gameIconSprites;
    Engine::Ref<Engine::Object> _flyOverParent;
    std::vector<Engine::Ref<Ui::HudElement>> _hudElements;
    std::optional<Game> _currentGame;
    Engine::Ref<GameState> _currentGameState;
    bool _isInFront = false;
};

}  // namespace ZorvikVune::GameManagement
