#pragma once

#include "engine/render/text_renderer.h"
#include "games/framework/game_state.h"
#include "games/shooter/context.h"

namespace VozarIzudo {

// When the game ends, won or lost, shows its card over the battle: a veil that dims what still flies, and under the
// last message why the game ended, what it scored, and the best score or that this one is the new best.
class EndingCard final : public Engine::Component {
public:
    static void Describe(Schema<EndingCard>& schema);

private:
    void FirstFrame() override;
    void WhenDestroyed() override;
    void OnBossDestroyed() { _won = true; }
    void OnOfferContinue() { _counting = true; }
    void OnContinueTaken() { _counting = false; }
    void OnEndGame();
    std::string_view CauseKey() const;

    Ref<ZorvikVune::GameState> _globalGameState;
    Ref<Object> _card;
    Ref<Engine::TextRenderer> _cause;
    Ref<Engine::TextRenderer> _score;
    Ref<Engine::TextRenderer> _best;
    bool _won = false;
    // A continue was offered, and its countdown runs.
    bool _counting = false;
};

}  // namespace VozarIzudo
