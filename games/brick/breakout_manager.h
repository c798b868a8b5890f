#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/robot/extensions/toy_stabilization_setter.h"
#include "app/robot/sensors/hub_controller.h"
#include "engine/render/camera.h"
#include "games/brick/ball.h"
#include "games/brick/bricks.h"
#include "games/brick/hub_scale.h"
#include "games/brick/levels.h"
#include "games/brick/orbit_lap_game_results.h"
#include "games/brick/pickups.h"
#include "games/framework/effects/message_line.h"
#include "games/framework/game_state.h"
#include "games/framework/pools/component_pool.h"
#include "games/framework/wake_lock.h"

namespace ZorvikVune::OrbitLap {

// Runs the brick-breaker: lays out ring after ring, keeps the score, and starts over when the ball gets out. Its own
// object is the hub that carries the ring, which it scales and the robot turns.
//
// What concerns the pickups is in breakout_manager_pickups.cpp.
class BreakoutManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BreakoutManager>& schema);

    // For the hub's events. Play begins a second after the start.
    void StartGame();

    // Which ring is in play, from 1; 0 before the start.
    int Level() const { return _level; }
    int ComboCounter() const { return _comboCounter; }

private:
    static constexpr int kMaxComboCounter = 6;

    void WhenCreated() override;
    void FirstFrame() override;
    void EachFrame() override;
    void EachPhysicsStep() override;
    void WhenDestroyed() override;
    void WhenPauseChanged(bool paused) override;

    void BeginGame();
    void StartNewGame();
    void StartRun();
    void StartLevel(int score);
    void LayOutRing(const ProgressionInfo& ring);
    void NewLevel();
    void ScaleHub();
    void ShowTripEnd(std::string_view key);

    void OnBrickCollision(Engine::Object& other);
    void OnBallCollision(Engine::Object& other);
    void OnBallEscaped();
    void SpawnBrickParticles(const Brick& brick);
    void RefreshBrickCollision();
    void ColorizeBricks(Engine::Color color);
    void AddToScore(int points);
    static bool FiftyFifty();

    // The handlers of the pickups' messages, which the pickups name in data.
    static void DescribePickupHandlers(Engine::Schema<BreakoutManager>& schema);
    void StartPickups();
    void UpdatePickups();
    bool AnyPickupsActive() const;
    void UpdateColorSpin();
    void ResetPickupSpawnTimer();
    void DeployPickup();
    Engine::Vec2 PickupPosition() const;
    void OnRemovePickup(Engine::Object& object);
    void SetComboCounter(int counter);
    void ResetComboCounter() { SetComboCounter(1); }
    void ShowComboMeter(bool shown);
    void StartScoreBonus();
    void StopScoreBonus();
    void ResetScoreBonus();
    void SpawnPowerupMessage(std::string_view key, std::string_view suffix = {});
    void SpawnDriftMessage(std::string_view key);
    void SpawnPopup(std::string_view text, Engine::Vec3 position);

    void OnDeceleratorCollected();
    void OnDeceleratorExpired();
    void OnFreezerCollected();
    void OnFreezerExpired();
    void OnComboCollected();
    void OnComboExpired();
    void OnColorSyncCollected();
    // The colour it gave stays.
    void OnColorSyncExpired() {}
    void OnGravityWellCollected();
    void OnGravityWellExpired();
    void OnInnerHubCollected();
    void OnInnerHubExpired();
    void OnColorSpinnerCollected();
    void OnColorSpinnerExpired();
    void OnDilateCollected();
    void OnDilateExpired();

    Engine::Ref<GameState> _gameState;
    Engine::Ref<OrbitLapGameResults> _orbitLapAnalytics;
    Engine::Ref<RamExtensions::ToyStabilizationSetter> _zorvikStabilizer;
    Engine::Ref<RamExtensions::HubController> _hubController;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::BoxCollider2D> _playZone;
    Engine::Ref<Ball> _ball;
    Engine::Ref<BrickManager> _brickManager;
    Engine::Ref<Engine::Object> _powerUpNode;
    Engine::Ref<Games::ComponentPool> _brickParticles;
    Engine::Ref<Games::ComponentPool> _powerUpTextPool;
    Engine::Ref<Games::ComponentPool> _tripIntroTextPool;
    Engine::Ref<Games::ComponentPool> _tripEndTextPool;

    // Seven at least, and none black: that is the colour with which the ball passes through everything.
    std::vector<Engine::Color> _brickColors;
    HubScale _hubScale;

    // The limits of a brick's width factor.
    float _minScaleFactor = 0.167f;
    float _maxScaleFactor = 1.5f;

    // All in seconds.
    float _colorSpinPeriod = 0.99f;
    float _minPickupSpawnTime = 10;
    float _maxPickupSpawnTime = 10;
    float _absMinPickupSpawnTime = 10;
    float _absMinComboSpawnTime = 3.33f;
    float _tripEndSeconds = 3.5f;

    bool _begun = false;
    int _level = 0;
    int _sides = 0;
    int _score = 0;
    int _bricksDestroyed = 0;
    int _levelsThisGame = 0;
    bool _hitGreatTripBreakpoint = false;
    bool _wantsBallReactivation = false;
    bool _wantsNewLevel = false;

    // The palette index of a ring of one colour; -1 for others.
    int _lastColorIndex = -1;
    Games::WakeLock _wakeLock;
    Games::MessageLine _introText;

    // What the last trip made, while the next one begins.
    Games::MessageLine _tripEnd;
    float _tripEndSecondsLeft = 0;

    std::vector<Engine::Ref<Pickup>> _pickups;
    float _pickupSpawnTimer = 0;
    int _comboCounter = 1;
    int _scoreBonusRefCount = 0;
    float _scoreCountTimer = 0;

    // Seconds to the next step, while the colours spin.
    std::optional<float> _colorSpinTimer;
};

}  // namespace ZorvikVune::OrbitLap
