#pragma once

#include <string>

#include "engine/ui/text.h"
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune::Ui {

// Shows a score. With a `playerPrefsPrefix` it also stores it, for each game apart.
class HudScore final : public HudElement {
public:
    enum class ScoreContext { CurrentScore, HighScore };

    static void Describe(Engine::Schema<HudScore>& schema);

    HudElementContext Context() const override;

    int Score() const { return _score; }
    void SetScore(int score);

    // What the game's current score last came to in this run of the app; 0 before it has been played.
    static int LastScore(const std::string& gameId);

private:
    void DoInitialize(const GameManagement::Game& game) override;
    void Show(int score);

    Engine::Ref<Engine::Text> _scoreLabel;
    std::string _playerPrefsPrefix;
    ScoreContext _context = ScoreContext::CurrentScore;

    std::string _gameId;
    // Empty if there is nowhere to store the score.
    std::string _preferenceKey;
    int _score = 0;
};

ENUM_NAMES(HudScore::ScoreContext, CurrentScore, HighScore);

}  // namespace ZorvikVune::Ui
