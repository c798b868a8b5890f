#include "games/shooter/ending_card.h"

#include "engine/core/text.h"

namespace VozarIzudo {

REGISTER_COMPONENT(EndingCard);

void EndingCard::Describe(Schema<EndingCard>& schema) {
    schema.Field("globalGameState", &EndingCard::_globalGameState)
        .Field("card", &EndingCard::_card)
        .Field("score", &EndingCard::_score)
        .Field("best", &EndingCard::_best);
}

void EndingCard::FirstFrame() {
    ListenFor(Message::kEndGame, {this, &EndingCard::OnEndGame});
}

void EndingCard::WhenDestroyed() {
    UnlistenFor(Message::kEndGame, {this, &EndingCard::OnEndGame});
}

// The score has already reached the best when it beat it.
void EndingCard::OnEndGame() {
    const int score = _globalGameState->Score();
    const int best = _globalGameState->HighScore();
    _score->SetText(fmt::format("{} {}", Localize("drask_final_score"), Engine::GroupDigits(score)));
    _best->SetText(score > 0 && score >= best
                       ? Localize("drask_new_best")
                       : fmt::format("{} {}", Localize("drask_best"), Engine::GroupDigits(best)));
    _card->SetActive(true);
}

}  // namespace VozarIzudo
