#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/robot/extensions/toy_stabilization_setter.h"
#include "app/robot/sensors/gyro_filter_1d.h"
#include "app/robot/sensors/sensor_filter.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas.h"
#include "games/framework/effects/fade_plane.h"
#include "games/framework/hud/screen_tap_agent.h"
#include "games/shake/bank.h"
#include "games/shake/effects.h"
#include "games/shake/finale.h"
#include "games/shake/player_ball.h"
#include "games/shake/scorecard.h"
#include "games/shake/text_manager.h"
#include "games/shake/walls.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace shakedown {

// Runs the puzzle: loads each level's scene behind a curtain, shows its hint and title, passes the robot's shakes to
// the ball, judges the outcome and pauses it all. Its object also has the effects, the scorecard and the text manager.
class ShakeDownManager final : public ZorvikVune::RamExtensions::SensorFilter,
                               public ZorvikVune::Ui::ScreenTapListener {
public:
    static void Describe(Engine::Schema<ShakeDownManager>& schema);

    ShakeDownManager() : SensorFilter(Stream::Accelerometer) {}

    // For the hub's events. Starting and resuming both go to the level that the level select shows.
    void StartGame();
    void PauseGame();
    void UnpauseGame();
    void OnDialogOpen();

    // For a robot that the game has just taken up.
    void RestoreLight();

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool Paused() const { return _paused; }
    bool HintPaused() const { return _hintPaused; }
    bool IsCurtainOpen() const;

    // Null between levels.
    ShakeDownPlayerBall* Ball() const { return _ball.Get(); }

private:
    void WhenCreated() override;
    void Enable() override;
    void FirstFrame() override;
    void EachFrame() override;
    void EachPhysicsStep() override;
    void Disable() override;
    Engine::Routine PrepareHud();
    void HoldBallsRobot(bool held);

    // The player.
    void OnSample(Engine::Vec3 acceleration, float realtimeDelta) override;
    void OnGyroDataReceived(const ZorvikVune::RamExtensions::Gyro1DEventArgs& sample);
    void OnScreenTapped(Engine::Vec3, Engine::Vec3) override {}
    void OnScreenUntapped() override { EndHint(); }
    void SetLight(Engine::Color color);

    // From one level to the next.
    const LevelInfo& CurrentLevel() const { return _levelList.at(static_cast<std::size_t>(_currentLevelIndex)); }
    int SelectedLevelIndex() const;
    void GoToLevel(int index);
    Engine::Routine ChangeLevel();
    void UnloadLevel();
    void InitializeLevel();
    Engine::Routine UnpausedSeconds(float seconds);

    // Play.
    void OnAddBall(Engine::Object& ball);
    void OnAddBank(Engine::Object& bank) { _bank = bank.Get<ShakeDownBank>(); }
    void OnIgnoreColor(const ColorChangeInfo& change);
    void OnBallLaunched();
    void OnUserToggledState();
    void OnBallBounced();
    void OnBallHitZap(Engine::Object& ball);
    void OnBallOutOfBounds(Engine::Object& ball);
    void OnBallHitGoal(Engine::Object& ball);
    void Zap(Engine::Object& ball, const Engine::TextKey& verdict);
    void Fail(Engine::Object& ball, const Engine::TextKey& verdict);
    Engine::Routine Replay();
    Engine::Routine CompleteLevel();

    // Pauses and texts, in manager_pauses.cpp.
    void SetLevelPaused(bool paused);
    void SetHintPaused(bool paused);
    void UnpauseAll();
    Engine::Routine Resume();
    Engine::Routine Introduce();
    Engine::Routine ShowHint();
    void EndHint();
    void StopIntroduction();
    void HideMessage();
    void PlayMusic();
    void StopMusic();

    Engine::NonEmptyList<LevelInfo> _levelList;
    float _accelThresh = 3;  // In g.
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::BoxCollider2D> _playZone;
    Engine::Ref<ZorvikVune::RamExtensions::GyroFilter1D> _zorvikGyroFilter;
    Engine::Ref<ZorvikVune::GameState> _globalGameState;
    Engine::Ref<ZorvikVune::Games::FadePlane> _fadePlane;
    Engine::Ref<Engine::Text> _hintText;
    Engine::Ref<Engine::Group> _hintPanel;
    Engine::Ref<ZorvikVune::Ui::ScreenTapAgent> _screenTapAgent;
    Engine::Ref<ZorvikVune::RamExtensions::ToyStabilizationSetter> _zorvikStabilizer;
    Engine::Ref<ZorvikRam::ToyInteraction::ToyLedSetterProviderContainerBehaviour> _toyLedSetterProvider;

    Engine::Ref<ShakeDownEffects> _effects;
    Engine::Ref<ShakeDownScorecard> _scorecard;
    Engine::Ref<ShakeDownTextManager> _textManager;
    Engine::Ref<ShakeDownFinale> _finale;
    std::optional<GameSaveData> _gameSaveData;
    std::vector<int> _starsThisGame;  // Of each level's last completion, 0 for one not completed since the game began.

    int _currentLevelIndex = 0;
    std::string _loadedScene;
    Engine::Ref<ShakeDownPlayerBall> _ball;
    Engine::Ref<ShakeDownWallManager> _wallManager;
    Engine::Ref<ShakeDownBank> _bank;
    std::vector<Engine::Ref<Engine::Object>> _ballVault;  // The balls that have yet to reach a goal.
    bool _launched = false;
    bool _wantsReplayLevel = false;
    bool _isWhite = true;
    std::optional<Engine::Color> _light;

    bool _paused = false;
    bool _hintPaused = false;
    float _hintTextTargetAlpha = 0;
    Engine::Ref<Engine::Animator> _message;
    Engine::Ref<Engine::Animator> _verdict;

    Engine::RoutineHandle _levelChange;
    Engine::RoutineHandle _introduction;
    Engine::RoutineHandle _outcome;
    Engine::RoutineHandle _resumption;
};

}  // namespace shakedown
