#pragma once

#include "engine/core/math.h"

namespace Engine {

// A turned rectangle grown by a radius, which makes a circle of a point and a capsule of a line.
struct Shape2D {
    Vec2 center;
    Vec2 right{1, 0};
    Vec2 halfSize;
    float radius = 0;

    Vec2 Up() const { return {-right.y, right.x}; }
    bool IsCircle() const { return halfSize == Vec2(0); }
    Box Bounds() const;
    bool Overlaps(const Shape2D& other) const;
};

// A turned box, or a sphere if it has a radius.
struct Shape3D {
    Vec3 center;
    glm::mat3 axes{1};
    Vec3 halfSize;
    float radius = 0;

    bool IsSphere() const { return halfSize == Vec3(0); }

    // The radii of the spheres that fit around it and inside it.
    float OuterRadius() const { return glm::length(halfSize) + radius; }
    float InnerRadius() const { return std::min({halfSize.x, halfSize.y, halfSize.z}) + radius; }

    bool Overlaps(const Shape3D& other) const;

    // Whether it met the other on its way here, which it came by `travel` as the other sees it.
    bool SweptInto(const Shape3D& other, Vec3 travel) const;
};

}  // namespace Engine
