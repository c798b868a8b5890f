/*
 * Flattens the listed objects into one row of levels and drives the current one through a small
 * state machine. Normal play alternates between running a level and starting the next. After a
 * game over the continue level takes the current place, and once a continue is granted, three
 * steps clear the field, wait a frame and restart the saved level. It also picks the pool for each
 * explosion that is announced.
 */
#include "games/shooter/levels/shmup_level_manager.h"

#include "games/shooter/actors/non_player_actor.h"

namespace VozarIzudo {

REGISTER_COMPONENT(ShmupLevelManager);

void ShmupLevelManager::Describe(Schema<ShmupLevelManager>& schema) {
    schema.Base<Pausable>()
        .Field("levelObjects", &ShmupLevelManager::_levelObjects)
        .Field("continueLevelBehavior", &ShmupLevelManager::_continueLevelBehavior)
        .Field("startingLevelIndex", &ShmupLevelManager::_startingLevelIndex)
        .Field("explosionPool", &ShmupLevelManager::_explosionPool)
        .Field("poolList", &ShmupLevelManager::_poolList);
}

void ShmupLevelManager::FirstFrame() {
    for (const auto& object : _levelObjects) {
        // An object with one level followed by an object with three gives the indices 0 and 1 to
        // 3. The list must be complete before a new game can select from it.
        const auto levels = object->GetAll<LevelBehavior>();
        _levelBehaviors.insert(_levelBehaviors.end(), levels.begin(), levels.end());
    }
    ListenFor(Message::kExplosionSpawned, {this, &ShmupLevelManager::OnExplosionSpawned});
    ListenFor(Message::kGameStateDefault, {this, &ShmupLevelManager::StartNewGame});
    ListenFor(Message::kGameOver, {this, &ShmupLevelManager::OnGameOver});
    ListenFor(Message::kOfferContinue, {this, &ShmupLevelManager::OnOfferContinue});
    ListenFor(Message::kForwardContinueRequest, {this, &ShmupLevelManager::OnContinueGranted});
    ListenFor(Message::kSkipToNextWave, {this, &ShmupLevelManager::OnSkipToNextWave});
}

// A step may choose the one after it, by itself or through what it broadcasts.
void ShmupLevelManager::EachFrame() {
    if (!_currentLevel) {
        return;
    }
    // The step is reset before its work is done, so that a choice made during the work survives; a
    // reset afterwards would wipe it out. Without a current level the return above leaves a chosen
    // step pending.
    switch (std::exchange(_step, Step::RunLevel)) {
        case Step::RunLevel:
            if (_currentLevel->UpdateLevel()) {
                AdvanceToNextLevel();
            }
            break;
        case Step::StartLevel:
            StartCurrentLevel();
            break;
        case Step::GameOver:
            _currentLevel->EndLevel();
            Broadcast(Message::kTryContinueGame, _currentLevelIndex);
            break;
        case Step::OfferContinue:
            // Started directly and not through StartCurrentLevel, so the continue level never
            // becomes the saved one, whatever its own setting.
            _currentLevel->StartLevel();
            break;
        case Step::ContinueGame:
            ClearForContinue();
            break;
        case Step::AllowCleanup:
            // Leaves one frame between the clearing broadcasts and the restart.
            _step = Step::RestartLevel;
            break;
        case Step::RestartLevel:
            RestartSavedLevel();
            break;
    }
}

void ShmupLevelManager::StartCurrentLevel() {
    if (_currentLevel->WantsPlayerSave()) {
        _lastLevel = _currentLevel;
        _lastLevelIndex = _currentLevelIndex;
        // Sent before the level starts, so the save holds the ship as it was on entry.
        Broadcast(Message::kSavePlayerState);
    }
    _currentLevel->StartLevel();
}

void ShmupLevelManager::AdvanceToNextLevel() {
    _currentLevel->EndLevel();
    Broadcast(Message::kAdvancedToNextLevel, ++_currentLevelIndex);
    SelectListedLevel();
    _step = Step::StartLevel;
}

void ShmupLevelManager::ClearForContinue() {
    Broadcast(Message::kShowInGameMessage);
    Broadcast(Message::kAbortLevel);
    Broadcast(Message::kResetKillCounters);
    Broadcast(Message::kResetPlayer);
    _step = Step::AllowCleanup;
}

void ShmupLevelManager::RestartSavedLevel() {
    // The restart sends no new save, so a second continue brings back the same fit-out. If no
    // level has been saved since the new game began, the current level becomes null and EachFrame
    // idles until another is selected.
    _currentLevel->EndLevel();
    _currentLevel = _lastLevel;
    _currentLevelIndex = _lastLevelIndex;
    if (_currentLevel) {
        _currentLevel->StartLevel();
    }
}

// Past the end of the list the level that has just ended stays the current one.
void ShmupLevelManager::SelectListedLevel() {
    if (_currentLevelIndex >= 0 && _currentLevelIndex < std::ssize(_levelBehaviors)) {
        _currentLevel = _levelBehaviors[static_cast<size_t>(_currentLevelIndex)];
    }
}

void ShmupLevelManager::StartNewGame() {
    _lastLevel = nullptr;
    _currentLevelIndex = _startingLevelIndex;
    SelectListedLevel();
    _step = Step::StartLevel;
    if (_startingLevelIndex != 0) {
        Broadcast(Message::kAcceptPlayerControl);
    }
}

void ShmupLevelManager::OnOfferContinue() {
    _currentLevel = _continueLevelBehavior;
    _step = Step::OfferContinue;
}

// The current level runs on, as if it were the last of its wave.
void ShmupLevelManager::OnSkipToNextWave() {
    // Waves cover the indices 1 to 10, 11 to 20 and so on. From 14 the start is 14 - 13 % 10 = 11
    // and the index becomes 20, so the next advance goes to 21. From 0 the remainder is -1, the
    // start 1 and the index 10. The minimum keeps it inside a shorter list.
    const int waveStart = _currentLevelIndex - (_currentLevelIndex - 1) % kLevelsPerWave;
    _currentLevelIndex = std::min(waveStart + kLevelsPerWave - 1, static_cast<int>(_levelBehaviors.size()) - 1);
}

void ShmupLevelManager::OnExplosionSpawned(Object* object) {
    const auto* exploder = object ? object->Get<Exploder>() : nullptr;
    if (!exploder) {
        return;
    }
    ComponentPool* pool = exploder->ExplosionPool();
    // The exploder's own pool comes first, then its pool name, then the default. A name that was
    // looked up in the list does not fall back to the default, even if it yields no pool.
    if (!pool && !exploder->PoolName().empty() && _poolList) {
        pool = _poolList->GetNamedPool(exploder->PoolName());
    } else if (!pool && exploder->WillUseDefaultExplosion()) {
        pool = _explosionPool.Get();
    }
    if (pool) {
        pool->SpawnAt(object->Position());
    }
}

}  // namespace VozarIzudo
