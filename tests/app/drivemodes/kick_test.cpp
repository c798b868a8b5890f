/*
 * Tests how a swipe becomes a kick, first on the path functions alone and then through the touch
 * screen with a simulated robot. SwipeAlong builds the points for both. The fixture records each
 * roll command as a heading in x and a speed in y, so the tests can check the order, the curve and
 * the end of a roll.
 */
#include "app/drivemodes/kick/futbol_drive_command_sender.h"
#include "app/drivemodes/kick/linear_interpolators.h"
#include "engine/device/preferences.h"
#include "tests/app/drivemodes/mode_test.h"

namespace DriveModes::Futbol {
namespace {

using Engine::Vec2;

// Each heading adds a point 40 units further on, so n headings give n + 1 points and an empty list
// gives one point, which is a tap.
std::vector<Vec2> SwipeAlong(const std::vector<float>& headings) {
    std::vector<Vec2> points{{450, 300}};
    for (const float heading : headings) {
        points.push_back(points.back() + 40.0f * Engine::DirectionOf(heading));
    }
    return points;
}

TEST(KickPath, AveragesTheFirstThreeAndTheLastFourSegments) {
    // In the fifth case the first three average (0 + 10 + 20) / 3 = 10 and the last four (80 + 90
    // + 100 + 110) / 4 = 95. Shorter swipes average what they have.
    const struct {
        std::vector<float> segments;
        float initial;
        float final;
    } cases[] = {
        {{}, 0, 0},
        {{90}, 90, 90},
        {{170, 190}, 180, 180},
        {{280, 260}, -90, -90},
        {{0, 10, 20, 60, 80, 90, 100, 110}, 10, 95},
        {{160, 160, 160, 220, 220, 220, 220}, 160, 220},
    };
    for (const auto& each : cases) {
        const auto swipe = SwipeAlong(each.segments);
        EXPECT_NEAR(Engine::DeltaAngle(InitialHeadingOf(swipe), each.initial), 0, 0.01);
        // The difference is compared without wrapping, so the final heading must lie in the same
        // turn as the initial one: from 160 to 220 is +60, not -300.
        EXPECT_NEAR(FinalHeadingOf(swipe) - InitialHeadingOf(swipe), each.final - each.initial, 0.01);
    }
}

TEST(KickPath, TheLinearKickSlowsAfterAThirdAndTurnsAgainstTheBulge) {
    const FutbolSpeedInterpolator speed{.SwipeDuration = 0.75f, .KickDuration = 3};
    // A third of the 3-second kick is 1 second. From 0.6 there, the speed falls evenly to zero at
    // 3, so it is 0.3 at 2.
    EXPECT_FLOAT_EQ(speed.GetSpeed(1), 0.6f);
    EXPECT_FLOAT_EQ(speed.GetSpeed(2), 0.3f);

    // The chord runs along x, and the widest point lies 60 to one side of it.
    const std::vector<Vec2> swipe{{0, 0}, {50, 60}, {80, -10}, {100, 0}};
    EXPECT_NEAR(FutbolHeadingInterpolator::AlongChord(swipe, 2).GetHeading(1), 100, 0.01);
}

class Kick : public Testing::ModeTest {
protected:
    void OpenWith(const char* robot) {
        Connect(robot);
        Open("kick");
        Find<FutbolDriveCommandSenderBehaviour>().RollCommandSent.Subscribe(
            this, [this](const auto& command) { sent.emplace_back(command.Heading, command.Speed); });
    }

    void Swipe(const std::vector<float>& headings) {
        const auto points = SwipeAlong(headings);
        Press(points.front());
        for (const Vec2& point : points) {
            Move(point);
        }
        Release(points.back());
    }

    std::vector<Vec2> sent;
};

TEST_F(Kick, ACurvedSwipeCurvesTheRollAndEndsOnAValidHeading) {
    OpenWith(kDwixPlus);
    Swipe({0, 0, 0, -30, -60, -60, -60, -60});
    RunSeconds(4);
    EXPECT_NEAR(Engine::DeltaAngle(0, sent.front().x), 0, 0.1);
    EXPECT_NEAR(sent[sent.size() / 2].x, 330, 5);
    // The last four segments average -60, which must be sent as 300.
    EXPECT_NEAR(sent.back().x, 300, 0.1);
    EXPECT_EQ(sent.back().y, 0);
}

TEST_F(Kick, ASecondSwipeTakesOverWithoutAStopAndBothAreCounted) {
    OpenWith(kVune);
    Swipe({0, 0, 0});
    RunSeconds(0.5f);
    Swipe({90, 90, 90});
    RunSeconds(0.5f);
    EXPECT_NEAR(sent.back().x, 90, 0.1);
    EXPECT_EQ(std::ranges::count(sent, 0.0f, &Vec2::y), 0);
    Close();
    // Read after Close, when both kicks must be in the stored count.
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("NumberOfKicks"), 2);
}

TEST_F(Kick, NeitherATapNorTwoFingersKick) {
    OpenWith(kVune);
    Swipe({});
    Press({200, 400}, 0);
    Press({500, 400}, 1);
    // The first finger travels far enough for a kick, but the second is down meanwhile.
    Move({200, 700}, 0);
    Release({200, 700}, 0);
    Release({500, 400}, 1);
    RunSeconds(0.5f);
    EXPECT_THAT(sent, testing::IsEmpty());
}

}  // namespace
}  // namespace DriveModes::Futbol
