#pragma once

#include <vector>

#include "games/shooter/levels/level_behavior.h"

namespace VozarIzudo {

// Runs the list of levels, one step a frame, and takes the game back to the last saved level for a continue. Messages
// only choose the next step, so levels never start or end inside a broadcast.
class ShmupLevelManager final : public Pausable {
public:
    // After its first entry the list is read in blocks of this many.
    static constexpr int kLevelsPerWave = 10;

    static void Describe(Schema<ShmupLevelManager>& schema);

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    // Where a continue goes back to; -1 until a level has wanted a save.
    int LastLevelIndex() const { return _lastLevelIndex; }

private:
    enum class Step { RunLevel, StartLevel, GameOver, OfferContinue, ContinueGame, AllowCleanup, RestartLevel };

    void FirstFrame() override;
    void EachFrame() override;
    void StartCurrentLevel();
    void AdvanceToNextLevel();
    void ClearForContinue();
    void RestartSavedLevel();
    void SelectListedLevel();

    void StartNewGame();
    void OnGameOver() { _step = Step::GameOver; }
    void OnOfferContinue();
    void OnContinueGranted() { _step = Step::ContinueGame; }
    void OnSkipToNextWave();
    void OnExplosionSpawned(Object* object);

    // Each stands for all the levels on it, in their order, and may come more than once.
    std::vector<Ref<Object>> _levelObjects;
    Ref<LevelBehavior> _continueLevelBehavior;
    int _startingLevelIndex = 0;
    Ref<ComponentPool> _explosionPool;
    Ref<ZorvikVune::Games::PoolAssociator> _poolList;

    std::vector<Ref<LevelBehavior>> _levelBehaviors;
    Step _step = Step::RunLevel;
    Ref<LevelBehavior> _currentLevel;
    Ref<LevelBehavior> _lastLevel;
    int _currentLevelIndex = 0;
    int _lastLevelIndex = -1;
};

}  // namespace VozarIzudo
