/*
 * Checks the components that turn a robot's sensor readings into movement, events or text,
 * together with two pure functions for axes and directions. The fixture puts the components under
 * test on one object, Hand, beside a criteria component that picks the active robot. Tests then
 * twist or shake the simulated robot, let time run and compare what Hand did.
 */
#include "app/robot/sensors/force_filters.h"
#include "app/robot/sensors/gyro_direction_filter.h"
#include "app/robot/sensors/hub_controller.h"
#include "app/robot/sensors/two_axis_filter.h"
#include "engine/ui/text.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune::RamExtensions {
namespace {

class SensorFiltersTest : public Testing::RobotTest, public Engine::Tracked {
protected:
    void Load(const std::string& components) {
        LoadObjects("- {name: Hand, IndexedActiveToyCriteria: {}, " + components + "}");
        RunSeconds(0.3f);
    }

    // What the object turns by while the robot turns by 30 degrees.
    float Twist(const char* robot, float seconds = 1) {
        const float before = At("Hand").Angle();
        // The rate is chosen so that the whole turn stays 30 degrees: one second gives 30 degrees
        // a second, 0.1 seconds gives 300.
        Simulation::Twist(robot, 30 / seconds);
        RunSeconds(seconds);
        Simulation::Twist(robot, 0);
        // Gives the last readings time to arrive and be applied before the angle is read.
        RunSeconds(0.5f);
        return Engine::DeltaAngle(before, At("Hand").Angle());
    }
};

// The stabilization setter explains two later checks: stabilization is off while Hand is enabled
// and on again once it is disabled.
constexpr const char* kHub = R"(GyroFilter1D: {activeToyCriteria: .},
    HubController: {activeToyCriteria: ., inputName: Hand, inputScalar: 0.03125},
    ToyStabilizationSetter: {activeToyCriteria: ., onStart: TurnOff, onEnd: TurnOn})";

TEST_F(SensorFiltersTest, TheHubFollowsEachModelThatBecomesActiveAndLetsGoOfItWhenDisabled) {
    Load(kHub);
    // The robots are connected one after another while Hand stays loaded, so it has to move over
    // to each new one. The classic robot comes last, which is why the checks after the loop look
    // at it.
    for (const char* robot : {kVune, kJexo, kJexoPlus, kDwixPlus, kClassic}) {
        SCOPED_TRACE(robot);
        ASSERT_TRUE(Connect(robot));
        RunSeconds(0.5f);
        EXPECT_NEAR(Twist(robot), 30, 2);
        EXPECT_FALSE(Robot(robot).stabilization);
    }
    At("Hand").SetActive(false);
    RunSeconds(0.5f);
    EXPECT_THAT(Robot(kClassic).streams, testing::IsEmpty());
    EXPECT_TRUE(Robot(kClassic).stabilization);
}

TEST_F(SensorFiltersTest, TheHubStandsStillWhileShakenOrPaused) {
    Connect(kVune);
    Load(kHub);
    Simulation::Shake(kVune);
    RunFrames(3);
    // The robot turns the full 30 degrees within 0.1 seconds, but less than 10 of them may reach
    // Hand this soon after a shake.
    EXPECT_LT(Twist(kVune, 0.1f), 10);
    At("Hand").SetPaused(true);
    EXPECT_EQ(Twist(kVune), 0);
}

TEST_F(SensorFiltersTest, AShakeIsABumpUnlessTheCoolDownLetsItsForcesThrough) {
    Connect(kVune);
    // With a cooldown of 0.5 seconds only the first force of the shake gets through, which makes a
    // bump. With 0 the following ones pass too, and a shake is reported after the bump.
    for (const auto& [cooldown, expected] : {std::pair("0.5", "bump "), {"0", "bump shake "}}) {
        Load(
            fmt::format("AccelMagFilter: {{activeToyCriteria: ., secondsCooldown: {}}}, BumpShakeFilter: .", cooldown));
        std::string heard;
        At<BumpShakeFilter>("Hand").Bumped.Subscribe(this, [&] { heard += "bump "; });
        At<BumpShakeFilter>("Hand").Shook.Subscribe(this, [&] { heard += "shake "; });
        Simulation::Shake(kVune);
        RunSeconds(1);
        EXPECT_EQ(heard, expected);
        // The handlers hold a reference to heard, so Hand has to go before that string does. It
        // also frees the name for the next round.
        At("Hand").Destroy();
        RunFrames();
    }
}

TEST_F(SensorFiltersTest, EachModelShowsItsAddress) {
    Load("Text: {}, DisplayMacAddress: {activeToyCriteria: ., macText: .}");
    for (const char* robot : {kVune, kJexoPlus, kClassic}) {
        // Clears the address of the robot before, which would otherwise match the pattern by
        // itself.
        At<Engine::Text>("Hand").SetText("");
        Connect(robot);
        RunSeconds(0.5f);
        EXPECT_THAT(At<Engine::Text>("Hand").GetText(), testing::MatchesRegex("([0-9A-F]{2}-)+[0-9A-F]{2}")) << robot;
    }
}

TEST(SensorAxes, TwoArePickedInTheOrderAskedAndThenScaled) {
    using enum SensorAxis;
    EXPECT_EQ(FilterAxis(Z, X, {1, 2, 3}), Engine::Vec2(3, 1));
    // The scale applies to the picked pair, not to the original axes: z gives 3 * 10 = 30 and y
    // gives 2 * -1 = -2.
    EXPECT_EQ(FilterAxis(Z, Y, {1, 2, 3}, Engine::Vec2(10, -1)), Engine::Vec2(30, -2));
}

TEST(GyroDirections, AreEighthsOfATurn) {
    using enum GyroDirection;
    // Each direction spans 45 degrees, so Right ends at 22.5: (100, 40) lies at 21.8 degrees and
    // (100, 43) at 23.3. The two Left cases sit on both sides of 180 degrees, where the sign of
    // the angle flips.
    const std::pair<Engine::Vec2, GyroDirection> cases[] = {
        {{0, 100}, Up},        {{-100, 1}, Left},    {{-100, -1}, Left},       {{100, 40}, Right},
        {{100, 43}, TopRight}, {{-70, 70}, TopLeft}, {{70, -70}, BottomRight}, {{-70, -70}, BottomLeft},
    };
    for (const auto& [flick, direction] : cases) {
        EXPECT_EQ(GyroDirectionFilter::DirectionOf(flick), direction) << flick.x << ", " << flick.y;
    }
}

}  // namespace
}  // namespace ZorvikVune::RamExtensions
