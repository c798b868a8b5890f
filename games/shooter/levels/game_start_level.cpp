/*
 * Steers the ship to the centre of the view and, once it arrives, hands control to the player. The
 * arrival flag is what UpdateLevel() returns.
 */
#include "games/shooter/levels/game_start_level.h"

namespace VozarIzudo {
namespace {

const Vec2 kHoldViewportPoint{0.5f, 0.5f};

}  // namespace

REGISTER_COMPONENT(GameStartLevel);

void GameStartLevel::StartLevel() {
    LevelBehavior::StartLevel();
    // Cleared here so that a rerun waits for a fresh arrival.
    _arrived = false;
    ListenFor(Message::kReachedDestination, {this, &GameStartLevel::OnReachedDestination});
    Broadcast(Message::kSetDestination, kHoldViewportPoint);
}

void GameStartLevel::EndLevel() {
    UnlistenFor(Message::kReachedDestination, {this, &GameStartLevel::OnReachedDestination});
    LevelBehavior::EndLevel();
}

void GameStartLevel::OnReachedDestination() {
    Broadcast(Message::kAcceptPlayerControl);
    _arrived = true;
}

}  // namespace VozarIzudo
