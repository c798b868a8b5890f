/*
 * Tests whether two shapes touch, in 2D and 3D. Round shapes are measured from a core, a point or
 * a rectangle or box, and touch when the gap between the cores is no more than the sum of their
 * radii. Two boxes go through an axis test in 3D and through Box2D in 2D. A sweep repeats the 3D
 * test at points along the way.
 */
#include "engine/physics/shapes.h"

#include <array>

#include <box2d/b2_distance.h>

namespace Engine {
namespace {

constexpr int kMaxSweepSamples = 64;

// Works along the shape's own axes, where the part of the offset beyond the half size is the gap.
// With half size (2, 1) and a local offset of (5, 5) the gap is (3, 4), 5 long, so radii that sum
// to 5 just touch.
bool OverlapsCircle(const Shape2D& shape, const Shape2D& circle) {
    const Vec2 offset = circle.center - shape.center;
    const Vec2 local(glm::dot(offset, shape.right), glm::dot(offset, shape.Up()));
    return glm::length(glm::max(glm::abs(local) - shape.halfSize, 0.0f)) <= shape.radius + circle.radius;
}

std::array<b2Vec2, 4> CornersOf(const Shape2D& shape) {
    const auto corner = [&](float x, float y) {
        const Vec2 point = shape.center + shape.right * (x * shape.halfSize.x) + shape.Up() * (y * shape.halfSize.y);
        return b2Vec2(point.x, point.y);
    };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

bool OverlapsSphere(const Shape3D& shape, const Shape3D& sphere) {
    // A vector times a rotation matrix is turned by its inverse, here from world to box axes.
    const Vec3 local = (sphere.center - shape.center) * shape.axes;
    return glm::length(glm::max(glm::abs(local) - shape.halfSize, 0.0f)) <= shape.radius + sphere.radius;
}

// Compares the distance of the centers along the axis with how far both boxes reach along it. Both
// grow with the axis's length, so it need not be a unit vector.
bool AreApartAlong(Vec3 axis, const Shape3D& a, const Shape3D& b) {
    const auto reach = [&](const Shape3D& box) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); };
    constexpr float kSlack = 1e-5f;  // The cross product of parallel edges is rounding noise, and must part nothing.
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b) + kSlack;
}

}  // namespace

Box Shape2D::Bounds() const {
    // A half size of (2, 1) turned by a right angle reaches (1, 2).
    const Vec2 reach = glm::abs(right) * halfSize.x + glm::abs(Up()) * halfSize.y + radius;
    return {center - reach, center + reach};
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (other.IsCircle()) {
        return OverlapsCircle(*this, other);
    }
    if (IsCircle()) {
        return OverlapsCircle(other, *this);
    }
    // The Box2D proxies point to these arrays and do not copy them, so they must live until the
    // distance is found.
    const auto corners = CornersOf(*this);
    const auto otherCorners = CornersOf(other);
    b2DistanceInput input;
    input.proxyA.Set(corners.data(), corners.size(), radius);
    input.proxyB.Set(otherCorners.data(), otherCorners.size(), other.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10 * b2_epsilon;
}

bool Shape3D::Overlaps(const Shape3D& other) const {
    if (other.IsSphere()) {
        return OverlapsSphere(*this, other);
    }
    if (IsSphere()) {
        return OverlapsSphere(other, *this);
    }
    // Two boxes are apart exactly if one of 15 axes parts them: three of each box, and the nine
    // cross products of those.
    for (int i = 0; i < 3; ++i) {
        if (AreApartAlong(axes[i], *this, other) || AreApartAlong(other.axes[i], *this, other)) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (AreApartAlong(glm::cross(axes[i], other.axes[j]), *this, other)) {
                return false;
            }
        }
    }
    return true;
}

bool Shape3D::SweptInto(const Shape3D& other, Vec3 travel) const {
    const float distance = glm::length(travel);
    if (glm::distance(center, other.center) > OuterRadius() + other.OuterRadius() + distance) {
        return false;
    }
    // Samples this close together cannot step over the thinnest side of either shape.
    const int samples = std::clamp(CeilToInt(distance / (InnerRadius() + other.InnerRadius())), 1, kMaxSweepSamples);
    Shape3D earlier = *this;
    // Goes back from where the shape is now. The start of the way is left out, as the last step
    // tested it. A travel of 6 with inner radii of 0.5 each takes 6 samples, one unit apart.
    for (int i = 0; i < samples; ++i) {
        earlier.center = center - travel * (static_cast<float>(i) / static_cast<float>(samples));
        if (earlier.Overlaps(other)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
