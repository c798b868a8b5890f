#pragma once

#include "engine/core/color.h"

namespace shakedown {

// The black of balls and walls.
inline constexpr Engine::Color kGunmetal{0.2f, 0.23921569f, 0.2509804f};

bool ColorsMatch(Engine::Color a, Engine::Color b);
bool ColorsOppose(Engine::Color a, Engine::Color b);

// The rule of the game: white and black never touch, and everything else does.
bool ColorsInteract(Engine::Color a, Engine::Color b);

}  // namespace shakedown
