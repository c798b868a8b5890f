#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "games/framework/switchboard.h"

namespace shakedown {

using ZorvikVune::Games::Broadcast;
using ZorvikVune::Games::ListenFor;

// What the parts of the puzzle tell each other, with the payloads.
namespace Message {
inline constexpr std::string_view kStartLevel = "StartLevel";
inline constexpr std::string_view kEndGame = "EndGame";
inline constexpr std::string_view kGameOver = "gameOver";
inline constexpr std::string_view kAddBall = "addBall";              // The ball's object.
inline constexpr std::string_view kAddBank = "addBank";              // The bank's object.
inline constexpr std::string_view kWallAdded = "WallAdded";          // The wall's object.
inline constexpr std::string_view kWallDestroyed = "WallDestroyed";  // The wall's object.
inline constexpr std::string_view kBallLaunched = "BallLaunched";
inline constexpr std::string_view kUserToggledState = "userToggledState";  // The ball's object.
inline constexpr std::string_view kIgnoreColor = "ignoreColor";            // ColorChangeInfo
inline constexpr std::string_view kCoinCollected = "coinCollected";        // The coin's object.
inline constexpr std::string_view kBallHitArrow = "ballHitArrow";          // The arrow's object.
inline constexpr std::string_view kBallHitInk = "ballHitInk";
inline constexpr std::string_view kBallHitZap = "ballHitZap";            // The ball's object.
inline constexpr std::string_view kBallHitGoal = "ballHitGoal";          // The ball's object.
inline constexpr std::string_view kShowGoalHit = "showGoalHit";          // The goal's object.
inline constexpr std::string_view kBallOutOfBounds = "ballOutOfBounds";  // The ball's object.
inline constexpr std::string_view kBallBounced = "ballBounced";
inline constexpr std::string_view kShowWallImpact = "showWallImpact";          // Engine::Vec2, the point of contact.
inline constexpr std::string_view kTurnstyleCollision = "TurnstyleCollision";  // TurnstyleHit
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

}  // namespace shakedown
