/*
 * Compares colours by adding up how far red, green and blue lie apart, and leaves alpha out.
 */
#include "games/shake/colors.h"

#include <cmath>

namespace shakedown {

namespace {

constexpr float kWhiteColorSum = 2.6999998f;
// High enough for kGunmetal, whose channels add up to about 0.69.
constexpr float kBlackColorSum = 0.7901961f;
constexpr float kMatchDifference = 0.15f;
// A difference from 0.15 to 0.75 is neither a match nor an opposite.
constexpr float kOpposeDifference = 0.75f;

float Difference(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool IsWhite(Engine::Color color) {
    return color.r + color.g + color.b > kWhiteColorSum;
}

bool IsBlack(Engine::Color color) {
    return color.r + color.g + color.b < kBlackColorSum;
}

}  // namespace

bool ColorsMatch(Engine::Color a, Engine::Color b) {
    return Difference(a, b) < kMatchDifference;
}

bool ColorsOppose(Engine::Color a, Engine::Color b) {
    return Difference(a, b) > kOpposeDifference;
}

bool ColorsInteract(Engine::Color a, Engine::Color b) {
    return !(IsWhite(a) && IsBlack(b)) && !(IsBlack(a) && IsWhite(b));
}

}  // namespace shakedown
