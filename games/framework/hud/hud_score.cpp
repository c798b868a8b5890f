/*
 * Shows a score and remembers it in up to two places: in the world, for the current score of each
 * game, and in the preferences, when a prefix is set. Initialize must come before SetScore, since
 * it supplies the game id and the preference key that SetScore files the score under.
 */
#include "games/framework/hud/hud_score.h"

#include <map>

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Ui {
namespace {

// The score that each game last came to, kept in the world: a game's scenes are made anew for each game.
struct LastScores final : Engine::System {
    // Keyed by game id.
    std::map<std::string, int, std::less<>> byGame;
};

}  // namespace

REGISTER_COMPONENT(HudScore);

void HudScore::Describe(Engine::Schema<HudScore>& schema) {
    schema.Field("scoreLabel", &HudScore::_scoreLabel)
        .Field("playerPrefsPrefix", &HudScore::_playerPrefsPrefix)
        .Field("context", &HudScore::_context);
}

HudElementContext HudScore::Context() const {
    return _context == ScoreContext::HighScore ? HudElementContext::HighScore : HudElementContext::CurrentScore;
}

void HudScore::SetScore(int score) {
    Show(score);
    // A high score display must not overwrite what the game last came to.
    if (_context == ScoreContext::CurrentScore) {
        Engine::Use<LastScores>().byGame[_gameId] = score;
    }
    DoAnimation();
    if (!_preferenceKey.empty()) {
        // Stored without comparing, so a lower score replaces a higher one; the caller decides
        // what counts as a best.
        Engine::Use<Engine::Preferences>().SetInt(_preferenceKey, score);
    }
}

int HudScore::LastScore(const std::string& gameId) {
    const auto& byGame = Engine::Use<LastScores>().byGame;
    const auto last = byGame.find(gameId);
    // Looked up with find, so that asking about a game does not add an entry for it.
    return last != byGame.end() ? last->second : 0;
}

void HudScore::DoInitialize(const GameManagement::Game& game) {
    _gameId = game.Id;
    // A prefix "best_" and a game id "tilt" give the key "best_tilt".
    _preferenceKey = _playerPrefsPrefix.empty() ? "" : _playerPrefsPrefix + game.Id;
    // Show alone, not SetScore: starting a game neither animates, nor writes to the preferences,
    // nor replaces the last score.
    Show(_preferenceKey.empty() ? 0 : Engine::Use<Engine::Preferences>().GetInt(_preferenceKey, 0));
}

void HudScore::Show(int score) {
    _score = score;
    _scoreLabel->SetText(Engine::GroupDigits(score));
}

}  // namespace ZorvikVune::Ui
