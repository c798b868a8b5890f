/*
 * Pins the numeric helpers at the points where a convention or an edge case decides the answer:
 * turns and angles, rounding, curves, random ranges, and the reading and printing of colours and
 * numbers.
 */
#include "engine/core/math.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Math, AxesAndAnglesFollowTheConventions) {
    EXPECT_NEAR((AngleAxis(90, kForward) * kRight).y, 1, 1e-6);
    EXPECT_FLOAT_EQ(HeadingOf({1, 0}), 90);
    // The true angle is a hair below zero, which wrapping into a full turn could round up to 360.
    EXPECT_EQ(HeadingOf({-1e-9f, 1}), 0);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    // Opposite directions have no single axis between them. Right must go to left, so a turn about
    // x, which would leave it in place, is wrong.
    EXPECT_LT(glm::distance(FromToRotation(kUp, -kUp) * kRight, -kRight), 1e-5);

    // About z first: right goes to up, which x then turns away from the viewer.
    EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * kRight, kForward), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 130, 250})), Vec3(340, 130, 250)), 1e-3);
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // Converting infinity or NaN to an int is undefined in C++, so both need an answer of their
    // own.
    EXPECT_EQ(RoundToInt(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

TEST(Math, CurvesHoldTheirEndsAndSmoothOnesStayBetweenTheirKeys) {
    const Curve line = Curve::Linear({{0, 1}, {2, 5}});
    // The line rises by 2 per unit, so 0.5 gives 1 + 0.5 * 2 = 2.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2);
    EXPECT_EQ(line.Evaluate(-kInfinity), 1);
    EXPECT_EQ(line.Evaluate(kInfinity), 5);
    EXPECT_EQ(line.Evaluate(std::nanf("")), 1);

    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    // The steep first stretch tempts a spline to overshoot 1 and come back, which would show as a
    // falling step.
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_LE(smooth.Evaluate(time), smooth.Evaluate(time + 0.01f) + 1e-6f);
    }
}

TEST(Math, RandomRangesKeepToTheirEnds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The int range leaves out its upper end, while the float range takes its ends in either
        // order.
        seen.insert(Random::Range(-1, 2));
        EXPECT_THAT(Random::Range(3.0f, 2.0f), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(Math, ColoursAndNumbersReadAndPrint) {
    EXPECT_EQ(Color::FromHex("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(Color::FromHex("#FF00GG"));
    EXPECT_NEAR(ToHsv(Color::FromHsv(0.9f, 0.5f, 1)).hue, 0.9f, 1e-5);
    EXPECT_EQ(GroupDigits(-123456), "-123,456");
}

}  // namespace
}  // namespace Engine
