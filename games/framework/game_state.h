#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "games/framework/hud/hud_level_select.h"
#include "games/framework/hud/hud_meters.h"
#include "games/framework/hud/hud_panels.h"
#include "games/framework/hud/hud_score.h"

namespace ZorvikVune {

namespace GameManagement {
class GameManager;
}

namespace Games {
class ComponentPool;

// Every game's one answer to whether its result is a new best: it has to beat the best as it stood when the game
// began, for a result that only equals it is no better than what the player had.
constexpr bool IsNewBest(int result, int bestAtStart) {
    return result > bestAtStart;
}
}  // namespace Games

// The hub of a running game, in the game's own scene: its score, its start and pause events and its way to the HUD.
class GameState final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameState>& schema);

    // Posts on the newest hub, if there is one, and remembers the event for ResumeMusic to post again.
    static void PostMusicEvent(const std::string& eventName);
    static void ResumeMusic();

    // The first start notice starts the game; each later one resumes it. A pause notice pauses the game's scene
    // (Engine::Object::SetPaused), and a start notice lifts that pause.
    void SendStartGameEvent();
    void SendPauseGameEvent();
    void SendDialogOpenedEvent();

    // Loads the game and the HUD afresh, once any other change of scenes is over; a second request is the same one.
    void ReloadGame();

    // The game has ended, and shows how until it is loaded afresh. Nothing pauses or resumes it from now: no pause
    // notice reaches it, its pause button goes, and the wired onGameEnded tells the HUD, where Back starts it over.
    void EndGame();
    bool HasEnded() const { return _ended; }

    // Also before the start.
    bool IsPaused() const { return _isPaused; }

    // Whether the HUD is covered, as by the connection screen, or not yet shown; the HUD says when it is in front.
    bool IsCovered() const { return _isCovered; }
    void SetCovered(bool covered);

    // The HUD keeps the scores. Until it is there they read 0 and cannot be set.
    int Score() const;
    void SetScore(int score);
    int HighScore() const;
    void SetHighScore(int score);
    void SetScoreColor(Engine::Color color);
    void SetHighScoreColor(Engine::Color color);

    // A game begins at its first start. One that starts over in place, as a new trip does, begins again here; so that
    // what it ends on is weighed against the best as it stood then.
    void BeginScoring();
    // The game has ended: the score stays as it is until another begins, so that its ending, the HUD and the start
    // sheet show the same.
    void EndScoring() { _scoreClosed = true; }
    int BestAtStart() const { return _bestAtStart; }
    bool IsNewBest() const { return Games::IsNewBest(Score(), _bestAtStart); }

    // Whether HudElementsRetreived has been raised, for those that may have subscribed too late.
    bool IsHudConnected() const { return static_cast<bool>(_manager); }
    Engine::Object* FlyOverParent() const;
    void ShowVignette();
    void HideVignette();
    void HideCollectibleCounter();

    // Fills a pool of flying texts, with the copies under the fly-over parent.
    void InitializeFlyingTexts(Games::ComponentPool& pool) const;

    // Each is null while the HUD has no such element, whether or not the game shows it.
    Ui::HudScore* ScoreHud() const { return Slot<Ui::HudScore>(Context::CurrentScore); }
    Ui::HudScore* HighScoreHud() const { return Slot<Ui::HudScore>(Context::HighScore); }
    Ui::ComboMeter* ComboMeter() const { return Slot<Ui::ComboMeter>(Context::ComboMeter); }
    Ui::BorderMeter* BorderMeter() const { return Slot<Ui::BorderMeter>(Context::BorderMeter); }
    Ui::CollectibleCounter* CollectibleCounter() const {
        return Slot<Ui::CollectibleCounter>(Context::CollectibleCounter);
    }
    Ui::StatusBar* StatusBar() const { return Slot<Ui::StatusBar>(Context::StatusBar); }
    Ui::HudTutorialImage* TutorialImageTilt() const { return Slot<Ui::HudTutorialImage>(Context::TutorialImageTilt); }
    Ui::HudTutorialImage* TutorialImageTwist() const { return Slot<Ui::HudTutorialImage>(Context::TutorialImageTwist); }
    Ui::CollectibleMeter* CollectibleMeter() const { return Slot<Ui::CollectibleMeter>(Context::CollectibleMeter); }
    Ui::HudRowCounter* RowCounter() const { return Slot<Ui::HudRowCounter>(Context::RowCounter); }
    Ui::HudResultsPage* LevelResults() const { return Slot<Ui::HudResultsPage>(Context::LevelResults); }
    Ui::HudLevelSelect* LevelSelect() const { return Slot<Ui::HudLevelSelect>(Context::LevelSelect); }
    Ui::HudPauseButton* PauseButton() const { return Slot<Ui::HudPauseButton>(Context::PauseButton); }

    // Each is raised before its wired counterpart.
    Engine::Event<> StartGame;
    Engine::Event<> UnpauseGame;
    Engine::Event<> PauseGame;
    Engine::Event<> OnDialogOpen;

    Engine::Event<> HudElementsRetreived;
    Engine::Event<bool /*covered*/> CoveredChanged;

private:
    using Context = Ui::HudElementContext;

    template <class Element>
    Element* Slot(Context context) const {
        const auto slot = _slots.find(context);
        return slot == _slots.end() ? nullptr : dynamic_cast<Element*>(slot->second.Get());
    }

    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetScenePaused(bool paused);
    Engine::Routine ReloadWhenFlowIsFree();
    void OnCurrentGameManagerUpdated(GameManagement::GameManager& manager);

    bool _autoAdjustHighScore = true;
    Engine::WiredEvent<> _onStartGame;
    Engine::WiredEvent<> _onUnpauseGame;
    Engine::WiredEvent<> _onPauseGame;
    Engine::WiredEvent<> _onDialogOpened;
    Engine::WiredEvent<> _onGameEnded;

    Engine::Ref<GameManagement::GameManager> _manager;
    std::map<Context, Engine::Ref<Ui::HudElement>> _slots;
    std::string _lastAudioEventPosted;
    bool _firstStart = true;
    bool _isPaused = true;
    bool _isCovered = true;
    bool _ended = false;
    bool _reloading = false;
    int _bestAtStart = 0;
    bool _scoreClosed = false;
};

}  // namespace ZorvikVune
