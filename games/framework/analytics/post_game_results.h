#pragma once

#include <optional>
#include <string>

#include "app/services/analytics/vune_event.h"
#include "games/framework/game_state.h"

namespace ZorvikVune::Platform {

// Reports a play-through when it ends, and then begins the next. Each game has a subclass that gives its name; one that
// adds properties calls this DoRecord first.
class PostGameResults : public VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<PostGameResults>& schema);

    std::string EventName() const override { return "GameSessionFinished"; }
    virtual std::string GameName() const = 0;

    // Ties the reports of one play-through together.
    const std::string& Playthrough() const { return _playthrough; }

    // One for all the games.
    int HighestLevelReached() const;

    // The time between these two counts as played.
    void ResumeGame();
    void Pause();

    void FinishGame();

    int LevelReached = 0;
    bool BeatGame = false;

protected:
    void WhenCreated() override;
    void DoRecord(AnayliticsJsonObject& json) override;

private:
    std::string HighestLevelKey() const { return "HiLevel_" + EventName(); }

    // That of its own object, unless another is given.
    Engine::Ref<GameState> _state;
    std::string _playthrough;
    double _secondsPlayed = 0;
    std::optional<double> _resumedAt;
};

}  // namespace ZorvikVune::Platform
