#pragma once

#include "engine/core/ref.h"
#include "games/framework/switchboard.h"

namespace shakedown {

// What the parts of the puzzle tell each other, with the payloads.
namespace Message {
inline constexpr char kStartLevel[] = "StartLevel";
inline constexpr char kEndGame[] = "EndGame";
inline constexpr char kGameOver[] = "gameOver";
inline constexpr char kAddBall[] = "addBall";              // The ball's object.
inline constexpr char kAddBank[] = "addBank";              // The bank's object.
inline constexpr char kWallAdded[] = "WallAdded";          // The wall's object.
inline constexpr char kWallDestroyed[] = "WallDestroyed";  // The wall's object.
inline constexpr char kBallLaunched[] = "BallLaunched";
inline constexpr char kUserToggledState[] = "userToggledState";  // The ball's object.
inline constexpr char kIgnoreColor[] = "ignoreColor";            // ColorChangeInfo
inline constexpr char kCoinCollected[] = "coinCollected";        // The coin's object.
inline constexpr char kBallHitArrow[] = "ballHitArrow";          // The arrow's object.
inline constexpr char kBallHitInk[] = "ballHitInk";
inline constexpr char kBallHitZap[] = "ballHitZap";            // The ball's object.
inline constexpr char kBallHitGoal[] = "ballHitGoal";          // The ball's object.
inline constexpr char kShowGoalHit[] = "showGoalHit";          // The goal's object.
inline constexpr char kBallOutOfBounds[] = "ballOutOfBounds";  // The ball's object.
inline constexpr char kBallBounced[] = "ballBounced";
inline constexpr char kShowWallImpact[] = "showWallImpact";          // Engine::Vec2, the point of contact.
inline constexpr char kTurnstyleCollision[] = "TurnstyleCollision";  // TurnstyleHit
}  // namespace Message

// A ball has a new colour.
struct ColorChangeInfo {
    Engine::Color color;
    Engine::Ref<Engine::Object> ball;
};

struct TurnstyleHit {
    Engine::Ref<Engine::Object> arm;
    Engine::Vec2 point;
    Engine::Vec2 normal;  // From the arm to the ball.
};

// A level is a scene of its own, and may outlast the main scene's bus by a frame.
inline void Broadcast(std::string_view message, const Engine::Value& data = {}) {
    if (auto* bus = ZorvikVune::Games::Switchboard::This()) {
        bus->Broadcast(message, data);
    }
}

inline void ListenFor(std::string_view message, const ZorvikVune::Games::Switchboard::GenericHandler& handler) {
    if (auto* bus = ZorvikVune::Games::Switchboard::This()) {
        bus->ListenFor(message, handler);
    }
}

}  // namespace shakedown
