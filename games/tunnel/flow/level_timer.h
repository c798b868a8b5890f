#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "games/framework/game_state.h"
#include "games/framework/pools/component_pool.h"

namespace ZorvikVune::Games::Rivizaru {

class Boss;
class ComplexPatternSpawner;
class LevelResults;
class Player;
class QelGameResults;
class RivizaruAnimationManager;
class ScoreManager;
class SpeedManager;
class TestTunnel;
class TunnelBackgroundSet;
class TunnelLevelManager;

// The race against the clock. The true timer runs in real seconds and ends the game; the game timer runs at the master
// speed and brings on the checkpoint. So what boosting saves is left over there, for a bonus.
class LevelTimer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LevelTimer>& schema);

    float TrueTimer() const { return _trueTimer; }
    // What the clock of the level being played started with, before any bonus: fewer seconds each level.
    float LevelSeconds() const { return _startTrueTimer; }

    // How much of the level's course lies behind, from 0 at its start to 1 at its gate. It goes as fast as the craft.
    float CourseDone() const;

    // False from the placing of a checkpoint to the start of the next level.
    bool CanSpawn() const { return _canSpawn; }

    void StartCountdown() { _countdown = true; }
    void AddTimeToNextLevel(int seconds) { _trueTimer += static_cast<float>(seconds); }
    void ResetPlayer();
    void ClearBonus() {}

    // Stops the clock, and sets it for the next level.
    void ResetTimer();

    void ShowBonusText(std::string text);

private:
    // The steps of the break between two levels.
    enum class Break { None, Stopping, Stopped, Instructing };

    void FirstFrame() override;
    void EachFrame() override;
    void Events_GameOver();

    void RunClock();
    void RunBreak();
    void SpawnCheckpoint();
    void HitCheckpoint();
    void GiveTimeBonus();
    void CheckForInstructions();
    void StartLevel();
    void SwitchStage();
    void UpdateTimerBar() const;
    void EndGame();

    int TimeBonus() const;

    float _startTrueTimer = 60;
    float _startGameTimer = 60;

    // Each level has this many seconds fewer than the last, down to the least.
    float _deincrimentRate = 5;
    float _minTimer = 30;
    float _gameOverTimer = 5;

    Engine::Ref<GameState> _gameState;
    Engine::Ref<ComponentPool> _checkpointRecycler;
    Engine::Ref<ComponentPool> _smallTextRecycler;
    Engine::Ref<TestTunnel> _myTunnel;
    Engine::Ref<Player> _targetPlayer;
    Engine::Ref<ScoreManager> _scoreManager;
    std::vector<Engine::Ref<TunnelBackgroundSet>> _stages;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<TunnelLevelManager> _levelManager;
    Engine::Ref<RivizaruAnimationManager> _aniManager;
    Engine::Ref<QelGameResults> _results;
    Engine::Ref<LevelResults> _levelResults;
    Engine::Ref<ComplexPatternSpawner> _complexSpawner;
    Engine::Ref<Boss> _boss;

    float _trueTimer = 0;
    float _gameTimer = 0;
    bool _countdown = false;
    bool _canSpawn = true;
    bool _gameOver = false;

    Break _break = Break::None;
    float _breakTimer = 0;
    size_t _stageCounter = 0;
};

// A checkpoint that is solid resets the clock when the player runs into it.
class Checkpoint final : public Engine::Component, public Engine::ContactListener2D {
private:
    void FirstFrame() override;
    void WhenCollisionEntered(const Engine::Collision2D& collision) override;

    Engine::Ref<LevelTimer> _levelTimer;
};

}  // namespace ZorvikVune::Games::Rivizaru
