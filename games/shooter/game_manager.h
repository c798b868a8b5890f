#pragma once

#include <string>
#include <vector>

#include "games/framework/effects/message_line.h"
#include "games/framework/effects/white_flash.h"
#include "games/framework/game_state.h"
#include "games/shooter/actor_roster.h"
#include "games/shooter/drask_analytics.h"
#include "games/shooter/levels/inter_wave_message.h"
#include "games/shooter/levels/shmup_level_manager.h"
#include "games/shooter/ship/player_control.h"

namespace VozarIzudo {

// The hub of the shooter: starts, pauses and restarts it, keeps the score and the continues, and shows the message line
// and the popups. Data calls it ShooterGameManager.
class GameManager final : public Engine::Component {
public:
    static void Describe(Schema<GameManager>& schema);

    int Score() const { return _globalGameState ? _globalGameState->Score() : 0; }
    void SetScore(int score);
    int Continues() const { return _continues; }

    void StartGamePlay();

    // Reports the game, and loads it and the HUD afresh.
    void RestartGame();

private:
    using HudManager = ZorvikVune::GameManagement::GameManager;
    using ValuePublisher = ZorvikVune::Games::ValuePublisher;

    void WhenCreated() override;
    void FirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    void Listen();
    void WaitForDependents();

    void OnHudManagerKnown(HudManager& manager);
    void OnHudElementsRetrieved();
    void OnSetSpawnParent(ComponentPool* pool);
    void OnActorDespawned();
    void SetTiltPictureShowing(bool showing);

    void OnAddScore(int points);
    void OnSpawnCombatText(ValuePublisher* publisher);
    void OnSpawnPowerupText(ValuePublisher* publisher);
    void OnFlashScreen() { _screenFlash->Flash(); }
    void OnShowInGameMessage(const Engine::Value& text);
    void HideMessage();

    void OnAdvancedToNextLevel(int index);
    void OnSkipToNextLevel();
    void OnBossDestroyed();
    void SendLevelAnalytics();

    void OnGameOver();
    void OnTryContinueGame() const;
    void OnContinueGame();
    void OnCollectContinue() { ++_continues; }
    void OnEndGame();
    void OnVictory();

    // There is one such call at a time. It names an operation of the manager, or fails here, and its wait stands still
    // in a pause.
    void CallDeferredMethod(std::string_view name, float seconds);

    Ref<Engine::Camera> _gameCamera;
    Ref<ZorvikVune::GameState> _globalGameState;
    Ref<PlayerControl> _playerShip;
    Ref<ShmupLevelManager> _levelManager;
    Ref<InterWaveMessage> _interWaveLevel;
    Ref<ZorvikVune::Games::WhiteFlash> _screenFlash;

    // For points, for power-ups and for the message line.
    Ref<ComponentPool> _floatingTextPool;
    Ref<ComponentPool> _floatingAltTextPool;
    Ref<ComponentPool> _flyingTextPool;

    // The scores at which a continue is dropped from the pool.
    std::vector<int> _continueBreakpoints;
    Ref<ComponentPool> _continuePool;

    Ref<DraskGameResults> _draskAnalytics;
    Ref<DraskEventEnabledCheat> _cheatTracker;
    Ref<DraskEventUsedContinue> _continueTracker;

    ActorRoster _roster;
    ZorvikVune::Games::MessageLine _message;
    const Engine::OperationInfo* _deferredMethod = nullptr;
    float _deferredTimer = 0;
    int _continues = 0;
    int _despawnCount = 0;
    // The Queen is down, so the game that ends now is won.
    bool _won = false;
};

}  // namespace VozarIzudo
