#pragma once

#include <vector>

#include "games/shake/level.h"

namespace shakedown {

// A coin. Its picture is a child of its object, so that its colour has no say in which ball can take it.
class ShakeDownCoin final : public Engine::Component {
public:
    void Reset() { Owner().SetActive(true); }
    void Collect() { Owner().SetActive(false); }
    bool IsCollected() const { return !Owner().IsActiveSelf(); }
};

// Keeps count of the coins below its object.
class ShakeDownBank final : public Engine::Component, public ManagerClient {
public:
    void RegisterWithManager() override;

    // Also when it has none.
    bool AllCoinsCollected() const;

    // A percentage, all or nothing.
    float CollectionRating() const { return AllCoinsCollected() ? 100 : 0; }

private:
    void OnLevelStart();
    void OnCoinCollected(Engine::Object* coin);
    std::vector<ShakeDownCoin*> Coins() const {
        return Owner().GetAllInChildren<ShakeDownCoin>(Engine::Inactive::Include);
    }
};

}  // namespace shakedown
