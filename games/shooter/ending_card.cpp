/*
 * Follows the game's messages to know how it ended, and fills in and shows the ending card when
 * the end is broadcast. Two flags carry what was heard: one for the boss's end, one for a continue
 * countdown that is still open. They choose the cause and the animator state, so they must be up
 * to date before the end message arrives.
 */
#include "games/shooter/ending_card.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"

namespace VozarIzudo {
namespace {

// States of the card's animator: a win leaves the home planet in sight.
constexpr std::string_view kLostState = "Lost";
constexpr std::string_view kWonState = "Won";

}  // namespace

REGISTER_COMPONENT(EndingCard);

void EndingCard::Describe(Schema<EndingCard>& schema) {
    schema.Field("globalGameState", &EndingCard::_globalGameState)
        .Field("card", &EndingCard::_card)
        .Field("cause", &EndingCard::_cause)
        .Field("score", &EndingCard::_score)
        .Field("best", &EndingCard::_best);
}

void EndingCard::FirstFrame() {
    ListenFor(Message::kBossDestroyed, {this, &EndingCard::OnBossDestroyed});
    ListenFor(Message::kOfferContinue, {this, &EndingCard::OnOfferContinue});
    ListenFor(Message::kForwardContinueRequest, {this, &EndingCard::OnContinueTaken});
    ListenFor(Message::kEndGame, {this, &EndingCard::OnEndGame});
}

void EndingCard::WhenDestroyed() {
    // Each line undoes its partner in FirstFrame, so a listener added there needs one here too, or
    // the bus would keep a handler to a destroyed card.
    UnlistenFor(Message::kBossDestroyed, {this, &EndingCard::OnBossDestroyed});
    UnlistenFor(Message::kOfferContinue, {this, &EndingCard::OnOfferContinue});
    UnlistenFor(Message::kForwardContinueRequest, {this, &EndingCard::OnContinueTaken});
    UnlistenFor(Message::kEndGame, {this, &EndingCard::OnEndGame});
}

// A game ends won, with the ship blown up and no continue to take, or with a continue that was not taken in time.
std::string_view EndingCard::CauseKey() const {
    if (_won) {
        return "drask_cause_won";
    }
    // An offer sets _counting and a taken continue clears it. If it is still set at the end, the
    // countdown ran out; a ship lost with no continues left brings no offer, and so counts as
    // destroyed.
    return _counting ? "drask_cause_countdown" : "drask_cause_destroyed";
}

void EndingCard::OnEndGame() {
    _cause->SetText(Localize(CauseKey()));
    const int score = _globalGameState->Score();
    _score->SetText(fmt::format("{} {}", Localize("drask_final_score"), Engine::GroupDigits(score)));
    _best->SetText(_globalGameState->IsNewBest() ? Localize("drask_new_best")
                                                 : fmt::format("{} {}", Localize("drask_best"),
                                                               Engine::GroupDigits(_globalGameState->HighScore())));
    // The card is made active first, so that its animator is asked to play on an active object.
    _card->SetActive(true);
    _card->Require<Engine::Animator>().Play(_won ? kWonState : kLostState);
}

}  // namespace VozarIzudo
