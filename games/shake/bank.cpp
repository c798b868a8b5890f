/*
 * Shows the coins again when a level starts and hides each one as it is taken. A coin's active
 * flag is the only record, so coins are looked up anew, hidden ones included, for each answer.
 */
#include "games/shake/bank.h"

#include <algorithm>

#include "games/shake/messages.h"

namespace shakedown {

REGISTER_COMPONENT(ShakeDownCoin);
REGISTER_COMPONENT(ShakeDownBank);

void ShakeDownBank::RegisterWithManager() {
    ListenFor(Message::kStartLevel, {this, &ShakeDownBank::OnLevelStart});
    ListenFor(Message::kCoinCollected, {this, &ShakeDownBank::OnCoinCollected});
}

bool ShakeDownBank::AllCoinsCollected() const {
    const auto coins = Coins();
    return std::all_of(coins.begin(), coins.end(), [](const ShakeDownCoin* coin) { return coin->IsCollected(); });
}

void ShakeDownBank::OnLevelStart() {
    Broadcast(Message::kAddBank, Owner());
    for (ShakeDownCoin* coin : Coins()) {
        coin->Reset();
    }
}

void ShakeDownBank::OnCoinCollected(Engine::Object* coin) {
    // A null object, or one without a coin, is passed over.
    if (auto* collected = coin ? coin->Get<ShakeDownCoin>() : nullptr) {
        collected->Collect();
    }
}

}  // namespace shakedown
