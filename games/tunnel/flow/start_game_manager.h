#pragma once

#include <vector>

#include "app/robot/sensors/hub_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "games/framework/game_manager.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/screen_tap_agent.h"
#include "games/framework/pools/component_pool.h"

namespace ZorvikVune::Games::Rivizaru {

class LevelTimer;
class Player;
class RivizaruAnimationManager;
class RivizaruCamera;
class SpeedManager;
class TwistTutorial;

// Holds the track still until the game is started, connects it to the HUD, and releases the clock after a run-up.
class StartGameManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StartGameManager>& schema);

    // With the HUD's picture of a twist, or with a goal to twist a ball into first.
    void StartGame();
    void StartTutorial();

private:
    // The hold pauses each top object of the scene, which leaves the game's pause of the scene itself to the game.
    void Hold(bool held);

    void FirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void EmptyMeters();
    void OnCurrentGameManagerUpdated(GameManagement::GameManager& manager);
    void TutorialWaitForPlayer();
    void PlayerFinishedTutorial();
    void BeginRunUp();
    void Go();

    std::vector<Engine::Ref<Engine::Object>> _held;
    Engine::Ref<LevelTimer> _levelTimer;
    Engine::Ref<GameState> _gameState;
    Engine::Ref<ComponentPool> _smallTextRecycler;
    Engine::Ref<ComponentPool> _largeTextRecycler;
    std::vector<Engine::Ref<ComponentPool>> _recyclers;
    Engine::Ref<Player> _player;
    Engine::Ref<RivizaruAnimationManager> _aniManager;
    Engine::Ref<Ui::ScreenTapAgent> _myScreenTapAgent;
    Engine::Ref<Engine::Camera> _myCamera;
    Engine::Ref<RivizaruCamera> _playerCamera;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<TwistTutorial> _tutorial;
    Engine::Ref<Engine::Renderer> _tutorialBall;
    Engine::Ref<RamExtensions::HubController> _hubController;
    Engine::Ref<Engine::Object> _whiteTunnel;
    float _startTimer = 3;
    float _tutorialTimer = 10;

    bool _recyclerNeedsInit = true;
    bool _runningUp = false;
    bool _seeTutorial = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
