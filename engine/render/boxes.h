#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace Engine {

// Inside out, so that the first point to be included is the whole of it.
inline const Box kEmptyBox{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

inline void Include(Box& box, Vec2 point) {
    box = {glm::min(box.min, point), glm::max(box.max, point)};
}

// What two boxes share. If that is nothing, its size is 0 or less on an axis.
inline Box Intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline Box Grown(const Box& box, Vec2 margin) {
    return {box.min - margin, box.max + margin};
}

// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Box& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

// The part of a box between two places that are given as shares of its size.
inline Box PartOf(const Box& box, const Box& share) {
    return {box.min + box.Size() * share.min, box.min + box.Size() * share.max};
}

}  // namespace Engine
