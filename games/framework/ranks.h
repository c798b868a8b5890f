#pragma once

// The order in which the parts of a game are created and started. The graph that sets the current game comes between
// the hub and the game's manager.
namespace ZorvikVune::Games {

inline constexpr int kSwitchboardRank = -100;
inline constexpr int kGameStateRank = -90;

// For a manager that has to be listening by the time the HUD announces itself. One that wants the HUD to be ready in
// its first frame keeps the usual rank.
inline constexpr int kGameManagerRank = -40;
inline constexpr int kHudManagerRank = -30;

}  // namespace ZorvikVune::Games
