/*
 * Runs the game as a chain of clocked levels with a timed break after each. While the countdown is
 * on, EachFrame lowers both timers; the game timer brings on the checkpoint, and the player's
 * level-end flag leads to HitCheckpoint. From there _break moves through Stopping, Stopped and,
 * for some levels, Instructing, until StartLevel sets the countdown going again. Score, duration
 * and time bonus all come from the seconds left, so they must be read before ResetTimer refills
 * the clock. When the true timer is spent, EndGame halts these steps and a last timer reloads the
 * game.
 */
#include "games/tunnel/flow/level_timer.h"

#include <fmt/format.h>

#include "app/shell/localization.h"
#include "app/shell/utilities/game_utils.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world.h"
#include "games/framework/effects/message_line.h"
#include "games/tunnel/bullets/boss.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"
#include "games/tunnel/flow/qel_analytics.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "games/tunnel/motion/tunnel.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/player/score_manager.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/wall_spawners.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"
#include "games/tunnel/view/tunnel_background.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// The checkpoint is placed this far ahead when the game timer has this long left.
constexpr float kCheckpointDistance = 80;
constexpr float kCheckpointLeadSeconds = 3;

// A break lasts 4 + 5 = 9 seconds, or 14 when the level to come has an instruction.
constexpr float kStoppingSeconds = 4;
constexpr float kStoppedSeconds = 5;
constexpr float kInstructSeconds = 5;
constexpr int kLastInstructedLevel = 3;

}  // namespace

REGISTER_COMPONENT(LevelTimer);
REGISTER_COMPONENT(Checkpoint);

void LevelTimer::Describe(Engine::Schema<LevelTimer>& schema) {
    schema.Pausable()
        .Field("startTrueTimer", &LevelTimer::_startTrueTimer)
        .Field("startGameTimer", &LevelTimer::_startGameTimer)
        .Field("deincrimentRate", &LevelTimer::_deincrimentRate)
        .Field("minTimer", &LevelTimer::_minTimer)
        .Field("gameOverTimer", &LevelTimer::_gameOverTimer)
        .Field("gameState", &LevelTimer::_gameState)
        .Field("checkpointRecycler", &LevelTimer::_checkpointRecycler)
        .Field("smallTextRecycler", &LevelTimer::_smallTextRecycler)
        .Field("myTunnel", &LevelTimer::_myTunnel)
        .Field("targetPlayer", &LevelTimer::_targetPlayer)
        .Field("scoreManager", &LevelTimer::_scoreManager)
        .Field("stages", &LevelTimer::_stages)
        .Field("speedManager", &LevelTimer::_speedManager)
        .Field("levelManager", &LevelTimer::_levelManager)
        .Field("aniManager", &LevelTimer::_aniManager)
        .Field("results", &LevelTimer::_results)
        .Field("levelResults", &LevelTimer::_levelResults)
        .Field("complexSpawner", &LevelTimer::_complexSpawner)
        .Field("boss", &LevelTimer::_boss)
        .Operation("StartCountdown", &LevelTimer::StartCountdown)
        .Operation("AddTimeToNextLevel", &LevelTimer::AddTimeToNextLevel)
        .Operation("ResetPlayer", &LevelTimer::ResetPlayer)
        .Operation("ClearBonus", &LevelTimer::ClearBonus)
        .Operation("ResetTimer", &LevelTimer::ResetTimer)
        .Operation("ShowBonusText", &LevelTimer::ShowBonusText)
        .Operation("Events_GameOver", &LevelTimer::Events_GameOver);
}

float LevelTimer::CourseDone() const {
    // At the defaults the course is 60 - 3 = 57, so 31.5 left on the game timer gives 28.5 / 57 =
    // 0.5. A start of 3 seconds or fewer leaves no course, and gives 1 instead of a division by
    // zero.
    const float course = _startGameTimer - kCheckpointLeadSeconds;
    return course > 0 ? Engine::Clamp01((_startGameTimer - _gameTimer) / course) : 1;
}

void LevelTimer::ResetPlayer() {
    _speedManager->SetCurrentState(SpeedManager::MoveState::Stopping);
}

void LevelTimer::ResetTimer() {
    if (_startTrueTimer > _minTimer) {
        _startTrueTimer -= _deincrimentRate;
    }
    // This has to precede the refill below, since the meter's present height and the bonus both
    // come from the seconds still left. With 21 left and the next level at 55, the meter heads for
    // 55 + 10 = 65, the same sum that GiveTimeBonus leaves on the clock.
    _aniManager->AnimateTimerToFull(_trueTimer / RivizaruAnimationManager::kFullMeterSeconds,
                                    _startTrueTimer + static_cast<float>(TimeBonus()));
    _countdown = false;
    _trueTimer = _startTrueTimer;
    _gameTimer = _startGameTimer;
}

void LevelTimer::ShowBonusText(std::string text) {
    if (auto* flyingText = ShowFlyingText(_smallTextRecycler.Get(), std::move(text))) {
        flyingText->Owner().Require<DismissAfterSeconds>().SetIsActive(true);
    }
}

void LevelTimer::FirstFrame() {
    _trueTimer = _startTrueTimer;
    _gameTimer = _startGameTimer;
    for (const auto& stage : _stages) {
        stage->SetEnabled(false);
    }
    // Throws if no stage is set; SwitchStage also needs at least one, for its modulo.
    _stages.at(0)->SetEnabled(true);
}

void LevelTimer::EachFrame() {
    if (!_gameOver) {
        RunClock();
        RunBreak();
        if (_countdown) {
            UpdateTimerBar();
        }
    }
    // RunsOut is true just once, so the reload is asked for a single time.
    if (_gameOver && RunsOut(_gameOverTimer)) {
        _gameState->ReloadGame();
    }
}

void LevelTimer::Events_GameOver() {
    _countdown = false;
    _results->FinishGame();
}

void LevelTimer::RunClock() {
    // The flag is cleared once handled, or the next frame would score the same checkpoint again.
    if (_targetPlayer->LevelEnd()) {
        HitCheckpoint();
        _targetPlayer->SetLevelEnd(false);
    }
    if (_countdown) {
        CountDown(_trueTimer);
        // At a master speed of 2, the 57 seconds to the checkpoint pass in 28.5 real ones.
        CountDown(_gameTimer, _speedManager->GetMasterSpeed());
    }
    // Running out of time takes precedence over placing a checkpoint. _canSpawn then stays false
    // until StartLevel, so the condition is met once a level although the timer remains below the
    // lead.
    if (_trueTimer <= 0) {
        EndGame();
    } else if (_gameTimer <= kCheckpointLeadSeconds && _canSpawn) {
        SpawnCheckpoint();
        _canSpawn = false;
    }
}

void LevelTimer::RunBreak() {
    if (_break == Break::Stopping && CountDown(_breakTimer)) {
        GiveTimeBonus();
    }
    if (_break == Break::Stopped && CountDown(_breakTimer)) {
        CheckForInstructions();
    }
    if (_break == Break::Instructing && CountDown(_breakTimer)) {
        StartLevel();
    }
}

void LevelTimer::SpawnCheckpoint() {
    if (auto* checkpoint = _checkpointRecycler->Spawn<TunnelObject>(true)) {
        checkpoint->Place(_myTunnel.Get(), {_targetPlayer->Body().Position().position + kCheckpointDistance});
    }
    _complexSpawner->Interupt();
}

void LevelTimer::HitCheckpoint() {
    // Part seconds are dropped: 21.9 left gives 21 points.
    const int points = Engine::TruncateToInt(_trueTimer);
    _scoreManager->AddPoints(points);
    Engine::Log::Info("Showign Score Bonus");
    ShowBonusText(
        fmt::format("{} {}", Localization::Localize("qel_scorebonus"), points * ScoreManager::kScorePerPoint));

    _countdown = false;
    _break = Break::Stopping;
    _breakTimer = kStoppingSeconds;
    ResetPlayer();
    _levelManager->IncreaseLevel();
    _aniManager->AnimateSpeedNormal();
    _speedManager->EndLevel();
    // The index counts from 0 and has moved on by now, so finishing the first level reports 1. The
    // duration is taken here because ResetTimer later changes both of its values.
    _levelResults->SetLevel(_levelManager->CurrentLevel());
    _levelResults->SetDuration(_startTrueTimer - _trueTimer);
}

void LevelTimer::GiveTimeBonus() {
    Engine::Log::Info("Showing Time Bonus");
    // Worked out first, because ResetTimer overwrites the seconds it depends on. The bonus is
    // added after the reset, or the refill would wipe it out.
    const int bonus = TimeBonus();
    ShowBonusText(fmt::format("{} {}", Localization::Localize("qel_timebonus"), bonus));
    ResetTimer();
    AddTimeToNextLevel(bonus);
    _break = Break::Stopped;
    _breakTimer = kStoppedSeconds;
    _levelResults->Fire();
}

void LevelTimer::CheckForInstructions() {
    const int level = _levelManager->CurrentLevel();
    if (level < 1 || level > kLastInstructedLevel) {
        StartLevel();
        return;
    }
    // Index 1 shows qel_tut_2 and index 3 shows qel_tut_4; qel_tut_1 is used by the run-up in
    // StartGameManager.
    ShowBonusText(Localization::Localize(fmt::format("qel_tut_{}", level + 1)));
    _break = Break::Instructing;
    _breakTimer = kInstructSeconds;
}

void LevelTimer::StartLevel() {
    Engine::Log::Info("Timer: {}", _trueTimer);
    _speedManager->StartGo();
    SwitchStage();
    _countdown = true;
    _canSpawn = true;
    _break = Break::None;
    ++_results->LevelReached;
}

void LevelTimer::SwitchStage() {
    _stages[_stageCounter]->SetEnabled(false);
    _stageCounter = (_stageCounter + 1) % _stages.size();
    _stages[_stageCounter]->SetEnabled(true);
}

void LevelTimer::UpdateTimerBar() const {
    constexpr float kFull = RivizaruAnimationManager::kFullMeterSeconds;
    if (Ui::BorderMeter* meter = _gameState->BorderMeter()) {
        meter->SetMeterValue(_startTrueTimer > kFull ? 1 : _trueTimer / kFull);
    }
}

// A run always ends on the clock, and one that broke the core is won.
void LevelTimer::EndGame() {
    // This timer receives the message too, through its operation of that name, which stops the
    // countdown and finishes the results.
    GameUtils::Broadcast(Events::kGameOver);
    Engine::Log::Info("Showing Game Over");
    ShowBonusText(Localization::Localize(_boss && _boss->IsBroken() ? "qel_won" : "game_over"));
    _gameOver = true;
    _gameState->EndGame();
}

int LevelTimer::TimeBonus() const {
    return Engine::TruncateToInt(_trueTimer / 2);
}

void Checkpoint::FirstFrame() {
    // Found by the object's name, so the timer's object in the scene has to keep it.
    _levelTimer = Engine::Ref(Engine::World::Current().FindByName("LevelTimer"))->Get<LevelTimer>();
}

void Checkpoint::WhenCollisionEntered(const Engine::Collision2D& collision) {
    if (collision.other.Owner().Tag() == "Player") {
        _levelTimer->ResetTimer();
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
