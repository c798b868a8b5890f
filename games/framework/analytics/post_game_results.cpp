/*
 * Gathers a play-through's score, level and playing time and reports them when the game finishes.
 * ResumeGame and Pause add up the time in stretches, FinishGame closes the last one, and DoRecord
 * writes the values while resetting them for the next play-through.
 */
#include "games/framework/analytics/post_game_results.h"

#include "engine/device/guid.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Platform {

void PostGameResults::Describe(Engine::Schema<PostGameResults>& schema) {
    schema.Field("state", &PostGameResults::_state)
        .Operation("ResumeGame", &PostGameResults::ResumeGame)
        .Operation("Pause", &PostGameResults::Pause)
        .Operation("FinishGame", &PostGameResults::FinishGame);
}

int PostGameResults::HighestLevelReached() const {
    // Counts as 1 while nothing is stored.
    return Engine::Use<Engine::Preferences>().GetInt(HighestLevelKey(), 1);
}

void PostGameResults::ResumeGame() {
    _resumedAt = Engine::Time::RealNow();
}

void PostGameResults::Pause() {
    // Taking the start time away means that a second pause in a row adds nothing.
    if (const auto resumedAt = std::exchange(_resumedAt, std::nullopt)) {
        _secondsPlayed += Engine::Time::RealNow() - *resumedAt;
    }
}

void PostGameResults::FinishGame() {
    Pause();
    // Stored before firing, because the report reads it back and DoRecord returns LevelReached to
    // 1.
    if (HighestLevelReached() < LevelReached) {
        Engine::Use<Engine::Preferences>().SetInt(HighestLevelKey(), LevelReached);
    }
    Fire();
}

void PostGameResults::WhenCreated() {
    _playthrough = Engine::NewGuid();
    if (!_state) {
        _state = Owner().Get<GameState>();
    }
}

void PostGameResults::DoRecord(AnayliticsJsonObject& json) {
    json.Set("GameName", GameName());
    // The report carries the old identifier; the new one belongs to the next play-through.
    json.Set("Playthrough", std::exchange(_playthrough, Engine::NewGuid()));
    json.Set("Score", _state->Score());
    json.Set("HighScore", _state->HighScore());
    json.Set("LevelReached", std::exchange(LevelReached, 1));
    json.Set("HighestLevelReached", HighestLevelReached());
    json.Set("BeatGame", std::exchange(BeatGame, false));
    // Fractions are dropped: 61.9 seconds are reported as 61.
    json.Set("TimePlayed", static_cast<int>(std::exchange(_secondsPlayed, 0)));
    _resumedAt.reset();
}

}  // namespace ZorvikVune::Platform
