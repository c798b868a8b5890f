/*
 * Every number here comes from one shared generator through Bits, so the order of calls decides
 * what each caller gets.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes what this generator gives, but not what its distributions make of it.
std::mt19937_64 generator;

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            // Points outside the ball are drawn again, not pulled in, which keeps the spread even
            // but makes the number of draws vary.
            point[axis] = Range(-1.0f, 1.0f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

std::uint64_t Bits() {
    return generator();
}

float Value() {
    // A float holds every integer of 24 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() & kLargest) / kLargest;
}

float Range(float from, float to) {
    return Lerp(from, to, Value());
}

int Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) {
        return from;
    }
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    // Range(5, 2) has a span of -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

}  // namespace Engine::Random
