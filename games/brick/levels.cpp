/*
 * Works out the palette index and the angle of each brick in a ring.
 */
#include "games/brick/levels.h"

#include "engine/core/math.h"

namespace ZorvikVune::OrbitLap {

std::vector<int> ProgressionInfo::BrickColors(int first, int paletteSize) const {
    std::vector<int> indices;
    for (int brick = 0; brick < sides; ++brick) {
        const bool alternates = colorPattern == ColorPattern::Alternating;
        // Six bricks in three grouped colours, with first 4 and a palette of 5, give 4, 4, 0, 0,
        // 1, 1.
        indices.push_back(alternates ? (brick + first) % colors : (first + brick / (sides / colors)) % paletteSize);
    }
    return indices;
}

float ProgressionInfo::BrickAngle(int brick) const {
    return Engine::Round(static_cast<float>(brick) * 360 / static_cast<float>(sides));
}

}  // namespace ZorvikVune::OrbitLap
