#pragma once

#include <string>
#include <vector>

#include "games/framework/effects/floating_combat_text.h"
#include "games/framework/effects/message_line.h"
#include "games/framework/local_string_table.h"
#include "games/shooter/levels/level_behavior.h"

namespace VozarIzudo {

// A level that runs a script of messages in place of spawns: the summary between two waves, the warning before the
// boss, or the countdown while a continue is offered.
class InterWaveMessage final : public LevelBehavior {
public:
    enum class Cue {
        None,
        ShowSummaryStart,
        ShowSummaryKillPercent,
        ShowSummaryKillPercentRating,
        ShowSummaryKillPercentBonus,
        ShowTechBonus,
        InterWavePause,
        ShowNewWaveIntro,
        ShowNewWaveReady,
        ShowDangerWarning,
        ShowFinalBossText,
        BossWavePause,
        StartContinueCountdown,
    };

    struct InterWaveState {
        static void Describe(Schema<InterWaveState>& schema);

        Cue execOnEnter = Cue::None;
        float duration = 0;

        // Whether it also runs in the game's first pass, which has no wave to sum up.
        bool execIfFirstLevel = true;
    };

    struct RatingTableEntry {
        static void Describe(Schema<RatingTableEntry>& schema);

        // The lowest kill percentage that earns it.
        float percentBreakpoint = 0;

        // The string table turns it into a text key.
        std::string ratingKey;
    };

    static void Describe(Schema<InterWaveMessage>& schema);

    // Fills the pool of messages, once the HUD is there to hold them.
    void Initialize();

    // The wave's last target has gone, so the summary can begin.
    void ConfirmZeroTargets() { _waitForZeroKills = false; }

    void StartLevel() override;
    void EndLevel() override;
    bool UpdateLevel() override;

private:
    static constexpr int kNoState = -1;

    int NextStateAfter(int index) const;
    void EnterState();
    void Perform(Cue cue);
    void UpdateCountdown();
    void OnEndGame() { _isFirstLevel = true; }
    void OnGameOver();

    void ShowRating();
    void ShowBonus();
    void StartFlashing(std::string firstKey, std::string secondKey);
    Engine::Routine Flash(std::string firstKey, std::string secondKey);
    void ShowMessage(std::string text) { _message.Show(_messagePool.Get(), std::move(text)); }
    void HideMessage() { _message.Hide(); }

    std::vector<InterWaveState> _interWaveStates;

    // In ascending order. The last three earn 1, 2 and 3 tech points.
    std::vector<RatingTableEntry> _ratingsTable;
    Ref<ZorvikVune::Games::LocalStringTable> _stringTable;
    Ref<ComponentPool> _messagePool;
    Ref<ZorvikVune::Games::FloatingCombatText> _continueText;
    int _countdownStart = 8;
    bool _ignoreKillCount = false;

    ZorvikVune::Games::MessageLine _message;
    Engine::RoutineHandle _flashing;
    int _waveNumber = 0;
    int _stateIndex = kNoState;
    float _stateTimer = 0;
    float _continueCountdown = 0;
    int _shownCount = -1;
    bool _isFirstLevel = true;
    bool _inPass = false;
    bool _waitForZeroKills = false;
    bool _isContinueLevel = false;
    bool _playerDead = false;
};

ENUM_NAMES(InterWaveMessage::Cue, None, ShowSummaryStart, ShowSummaryKillPercent, ShowSummaryKillPercentRating,
           ShowSummaryKillPercentBonus, ShowTechBonus, InterWavePause, ShowNewWaveIntro, ShowNewWaveReady,
           ShowDangerWarning, ShowFinalBossText, BossWavePause, StartContinueCountdown);

}  // namespace VozarIzudo
