#pragma once

#include <cstdint>

#include "engine/core/math.h"

// The one source of random numbers. The same seed gives the same numbers on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();

// 0 to 1, both included.
float Value();

// Includes both ends, which may be given in either order.
float Range(float from, float to);

// Never `to`, unless it equals `from`.
int Range(int from, int to);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// Any element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
}

}  // namespace Engine::Random
