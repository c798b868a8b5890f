/*
 * Steps through a scripted list of timed cues that show messages, award bonuses or start a
 * continue countdown. StartLevel() picks the first state, and enters it at once or leaves that to
 * UpdateLevel(), which first waits for the last targets to go. UpdateLevel() then times each state
 * and moves on; EnterState() schedules its cue for Perform(), or calls EndLevel() when none is
 * left, after which UpdateLevel() returns true. The player's death freezes the script, except
 * during the countdown.
 */
#include "games/shooter/levels/inter_wave_message.h"

#include "engine/core/text.h"
#include "games/framework/game_manager.h"

namespace VozarIzudo {
namespace {

constexpr float kFlashSeconds = 0.33f;
constexpr int kMaxFlashes = 8;
constexpr int kPointsPerPercent = 10;
constexpr int kPerfectBonusPoints = 2000;
constexpr int kPerfectTechBonus = 3;

// Drops the marks that translations use as placeholders, and puts a space after each colon.
std::string Stripped(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '#' || letter == '\\' || letter == '/'; });
    return Engine::ReplaceAll(text, ":", ": ");
}

}  // namespace

REGISTER_COMPONENT(InterWaveMessage);

void InterWaveMessage::InterWaveState::Describe(Schema<InterWaveState>& schema) {
    schema.Field("execOnEnter", &InterWaveState::execOnEnter)
        .Field("duration", &InterWaveState::duration)
        .Field("execIfFirstLevel", &InterWaveState::execIfFirstLevel);
}

void InterWaveMessage::RatingTableEntry::Describe(Schema<RatingTableEntry>& schema) {
    schema.Field("percentBreakpoint", &RatingTableEntry::percentBreakpoint)
        .Field("ratingKey", &RatingTableEntry::ratingKey);
}

void InterWaveMessage::Describe(Schema<InterWaveMessage>& schema) {
    schema.Base<LevelBehavior>()
        .Field("interWaveStates", &InterWaveMessage::_interWaveStates)
        .Field("ratingsTable", &InterWaveMessage::_ratingsTable)
        .Field("stringTable", &InterWaveMessage::_stringTable)
        .Field("messagePool", &InterWaveMessage::_messagePool)
        .Field("continueText", &InterWaveMessage::_continueText)
        .Field("countdownStart", &InterWaveMessage::_countdownStart)
        .Field("ignoreKillCount", &InterWaveMessage::_ignoreKillCount);
}

void InterWaveMessage::Initialize() {
    if (_messagePool) {
        Broadcast(Message::kSetSpawnParent, _messagePool);
        _messagePool->Initialize(&ZorvikVune::GameManagement::GameManager::FreeFlyingText);
    }
}

void InterWaveMessage::StartLevel() {
    ListenFor(Message::kEndGame, {this, &InterWaveMessage::OnEndGame});
    ListenFor(Message::kGameOver, {this, &InterWaveMessage::OnGameOver});
    LevelBehavior::StartLevel();
    // Counted at the start, so the summary names the wave before: in the third pass it reports
    // wave 2 complete and the intro announces wave 3.
    ++_waveNumber;
    _inPass = true;
    _shownCount = -1;
    _stateTimer = 0;
    _stateIndex = NextStateAfter(kNoState);
    _waitForZeroKills = !_isFirstLevel && !_ignoreKillCount;
    _isContinueLevel = false;
    _playerDead = false;
    if (!_waitForZeroKills) {
        EnterState();
    }
}

void InterWaveMessage::EndLevel() {
    LevelBehavior::EndLevel();
    _isFirstLevel = false;
    // The reset comes after the last state, so the summary reads the counts of the wave just
    // played. The weapon may have been off since UpdateLevel() saw that wave cleared.
    Broadcast(Message::kResetKillCounters, this);
    Broadcast(Message::kActivateWeapon);
    HideMessage();
}

bool InterWaveMessage::UpdateLevel() {
    if (!_stringTable || _stateIndex == kNoState) {
        _inPass = false;
        return true;
    }
    if (Paused() || (_playerDead && !_isContinueLevel)) {
        return false;
    }
    if (_waitForZeroKills) {
        // A listener may call ConfirmZeroTargets() on the level passed here during the broadcast,
        // so the flag is tested again straight after it.
        Broadcast(Message::kConfirmZeroTargetsInLevel, this);
        if (!_waitForZeroKills) {
            Broadcast(Message::kDeactivateWeapon);
            EnterState();
        }
    } else if (_isContinueLevel) {
        UpdateCountdown();
    } else if (_stateTimer += Engine::Time::Delta();
               _stateTimer > _interWaveStates[static_cast<size_t>(_stateIndex)].duration) {
        _stateTimer = 0;
        _stateIndex = NextStateAfter(_stateIndex);
        EnterState();
    }
    return false;
}

// kNoState is -1, so a search from it begins at index 0. With execIfFirstLevel false, false, true,
// the first pass starts at index 2 and later passes at 0.
int InterWaveMessage::NextStateAfter(int index) const {
    while (++index < std::ssize(_interWaveStates)) {
        if (!_isFirstLevel || _interWaveStates[static_cast<size_t>(index)].execIfFirstLevel) {
            return index;
        }
    }
    return kNoState;
}

void InterWaveMessage::EnterState() {
    if (_stateIndex == kNoState) {
        EndLevel();
        return;
    }
    // The cue is copied into the call, so it stays the one that was entered even if _stateIndex
    // has moved on when it runs.
    const Cue cue = _interWaveStates[static_cast<size_t>(_stateIndex)].execOnEnter;
    CallLater(0, {this, [this, cue] { Perform(cue); }});
}

void InterWaveMessage::Perform(Cue cue) {
    switch (cue) {
        case Cue::None:
            break;
        case Cue::ShowSummaryStart:
            ShowMessage(Stripped(fmt::format("{} {} {}", Localize("wave_num"), _waveNumber - 1, Localize("complete"))));
            break;
        case Cue::ShowSummaryKillPercent:
            ShowMessage(KillPercent() < 0
                            ? Localize("kill_percent_none")
                            : Stripped(Stripped(Localize("kill_percent") + fmt::format(" {}%", KillPercent()))));
            break;
        case Cue::ShowSummaryKillPercentRating:
            ShowRating();
            break;
        case Cue::ShowSummaryKillPercentBonus:
            ShowBonus();
            break;
        case Cue::ShowTechBonus:
            Broadcast(Message::kSpawnTechBonus);
            break;
        case Cue::InterWavePause:
            HideMessage();
            break;
        case Cue::ShowNewWaveIntro:
            ShowMessage(Stripped(fmt::format("{} {}", Localize("wave_num"), _waveNumber)));
            break;
        case Cue::ShowNewWaveReady:
            ShowMessage(Localize("ready"));
            break;
        case Cue::ShowDangerWarning:
            StartFlashing("danger", "get_back");
            break;
        case Cue::ShowFinalBossText:
            StartFlashing("incoming", "boss");
            break;
        case Cue::BossWavePause:
            // Flash() goes on hiding the message line for as long as it runs, so left running it
            // would blank what later states show.
            _flashing.Stop();
            break;
        case Cue::StartContinueCountdown:
            // The flag moves UpdateLevel() from the state timer to the countdown and lets it run
            // while the player is dead, so the script goes no further.
            _isContinueLevel = true;
            _waitForZeroKills = false;
            // The extra second lets the first count stay up for its full time.
            _continueCountdown = static_cast<float>(_countdownStart + 1);
            if (Object* display = _continueText ? _continueText->Owner().Parent() : nullptr) {
                display->SetActive(true);
            }
            break;
    }
}

// The game ends a second after the count has run out, with or without a label to show it.
void InterWaveMessage::UpdateCountdown() {
    // The old value lets the end fire once, on the step that crosses -1. With a start of 8 that
    // comes after about 10 seconds: the counts 8 to 0 take nine, and the last second changes
    // nothing.
    const float before = _continueCountdown;
    _continueCountdown -= Engine::Time::Delta();
    if (const int count = Engine::FloorToInt(_continueCountdown); count >= 0) {
        if (_continueText && count != _shownCount) {
            _shownCount = count;
            Object& label = _continueText->Owner();
            SetLayer(label, "Default");
            label.SetPosition({0, 0, 0});
            _continueText->ShowString(Stripped(fmt::format("{} {}", Localize("continue"), count)));
        }
    } else if (before >= -1 && _continueCountdown < -1) {
        if (_continueText) {
            SendToLimbo(_continueText->Owner());
        }
        Broadcast(Message::kEndGame);
    }
}

// A pass that the player dies in is run again after the continue, so it must not count as a wave.
void InterWaveMessage::OnGameOver() {
    HideMessage();
    _playerDead = true;
    // The exchange makes a second kGameOver in the same pass leave the number alone.
    if (std::exchange(_inPass, false)) {
        --_waveNumber;
    }
}

void InterWaveMessage::ShowRating() {
    const auto percent = static_cast<float>(KillPercent());
    // Searching from the top finds the highest breakpoint reached: with 0, 50 and 90, a 60 gets
    // the entry at 50.
    const auto rating = std::find_if(_ratingsTable.rbegin(), _ratingsTable.rend(),
                                     [&](const RatingTableEntry& entry) { return entry.percentBreakpoint <= percent; });
    ShowMessage(
        Localize(_stringTable->StringForKey(rating == _ratingsTable.rend() ? "RATING_UNKNOWN" : rating->ratingKey)));

    // The top entry is worth 3, the next 2 and the third 1; lower ones earn nothing. With top
    // breakpoints of 50, 75 and 100, an 80 fails 100 and takes 2 at 75.
    int bonus = kPerfectTechBonus;
    for (auto entry = _ratingsTable.rbegin(); entry != _ratingsTable.rend() && bonus > 0; ++entry, --bonus) {
        if (percent >= Engine::Round(entry->percentBreakpoint)) {
            Broadcast(Message::kAwardSilentTechBonus, bonus);
            return;
        }
    }
}

void InterWaveMessage::ShowBonus() {
    if (KillPercent() < 0) {
        ShowMessage(Localize(_stringTable->StringForKey("BONUS_UNKNOWN")));
        return;
    }
    // A full clear is worth 2000 in place of the 1000 the rate would give; 99 percent earns 990.
    const int bonus = KillPercent() == 100 ? kPerfectBonusPoints : KillPercent() * kPointsPerPercent;
    ShowMessage(Stripped(fmt::format("{}{} {}", Localize("bonus"), bonus, Localize("pts"))));
    Broadcast(Message::kAwardBonus, bonus);
}

void InterWaveMessage::StartFlashing(std::string firstKey, std::string secondKey) {
    _flashing.Stop();
    // The keys are moved in by value, since the routine outlives this call.
    _flashing = StartRoutine(Flash(std::move(firstKey), std::move(secondKey)));
}

// The two words in turn, with a blank after each. It goes on blanking until it is stopped.
Engine::Routine InterWaveMessage::Flash(std::string firstKey, std::string secondKey) {
    for (int step = 0;; ++step) {
        // Steps 0 and 4 show the first word, 2 and 6 the second; odd steps and those from 8 on are
        // blank.
        if (step < kMaxFlashes && step % 2 == 0) {
            ShowMessage(Localize(step % 4 == 0 ? firstKey : secondKey));
        } else {
            HideMessage();
        }
        co_await Engine::Seconds(kFlashSeconds);
    }
}

}  // namespace VozarIzudo
