#pragma once

#include <string>
#include <string_view>

namespace ZorvikVune::Games::Rivizaru {

// The messages by which the parts of the tunnel game talk, each received by an operation of its name.
namespace Events {

inline constexpr std::string_view kRegisterOnApplyAccelerationDelegate = "Events_RegisterOnApplyAccelerationDelegate";
inline constexpr std::string_view kUnregisterOnApplyAccelerationDelegate =
    "Events_UnregisterOnApplyAccelerationDelegate";
inline constexpr std::string_view kColorChanged = "Events_ColorChanged";
inline constexpr std::string_view kHitColorPad = "Events_HitColorPad";
inline constexpr std::string_view kBulletCollected = "Events_BulletCollected";
inline constexpr std::string_view kBulletDealtDamage = "Events_BulletDealtDamage";
inline constexpr std::string_view kPatternComplete = "Events_PatternComplete";
inline constexpr std::string_view kClearBullets = "Events_ClearBullets";
inline constexpr std::string_view kGameOver = "Events_GameOver";
inline constexpr std::string_view kLowHealth = "Events_LowHealth";
inline constexpr std::string_view kShakeCameraProjectile = "Events_ShakeScreenProjectile";
inline constexpr std::string_view kHitThumpPad = "Events_HitThumpPad";
inline constexpr std::string_view kTunnelObjectTunnelCollision = "Events_TunnelObjectTunnelCollision";
inline constexpr std::string_view kAnimatedToBoss = "OnFinishedAnimatingToBoss";

}  // namespace Events

// Graph events, for the graph that drives the robot's display.
namespace RobotDisplay {

void SetCharged(bool charged);
void SetBoosted(bool boosted);
void Show(const std::string& happening);

}  // namespace RobotDisplay

}  // namespace ZorvikVune::Games::Rivizaru
