#pragma once

#include <string_view>

#include "games/framework/switchboard.h"

namespace ZorvikVune::OrbitLap {

using Games::Broadcast;
using Games::ListenFor;

// The messages, by what they carry. Those of the pickups' effects are named in the scene.
namespace Message {

// Nothing.
inline constexpr std::string_view kStartNewGame = "StartNewGame";
inline constexpr std::string_view kBallEscaped = "onBallEscaped";
inline constexpr std::string_view kStartScoreBonus = "StartScoreBonus";
inline constexpr std::string_view kPowerUpSpawned = "PowerUpSpawned";
inline constexpr std::string_view kPowerDownSpawned = "PowerDownSpawned";
inline constexpr std::string_view kStartGravityWellLoop = "StartGravityWellLoop";
inline constexpr std::string_view kStopGravityWellLoop = "StopGravityWellLoop";

// The ball's object.
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kStartLevel = "StartLevel";
inline constexpr std::string_view kBrickShieldOn = "BrickShieldOn";
inline constexpr std::string_view kBrickShieldOff = "BrickShieldOff";
inline constexpr std::string_view kGravityWellOn = "GravityWellOn";
inline constexpr std::string_view kGravityWellOff = "GravityWellOff";

// The object that the ball has hit; the one follows the other.
inline constexpr std::string_view kBrickCollision = "onBrickCollision";
inline constexpr std::string_view kBallCollision = "onBallCollision";

// The pickup's object.
inline constexpr std::string_view kRemovePickup = "onRemovePickup";
inline constexpr std::string_view kPickupCollected = "pickupCollected";
inline constexpr std::string_view kPickupRemoved = "OnPickupRemoved";

// The colour.
inline constexpr std::string_view kBallChangedColor = "BallChangedColor";

}  // namespace Message
}  // namespace ZorvikVune::OrbitLap
