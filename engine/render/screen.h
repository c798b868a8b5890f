#pragma once

#include "engine/core/math.h"

namespace Engine {

// The screen has this size whatever the window's is. Its origin is at the bottom left.
inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;
inline const Vec2 kScreenSize{kScreenWidth, kScreenHeight};
inline const Box kScreenBox{{0, 0}, {kScreenWidth, kScreenHeight}};

}  // namespace Engine
