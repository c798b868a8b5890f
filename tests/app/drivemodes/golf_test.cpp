/*
 * Feeds made-up motion readings to the golf mode and checks the swing detector, the robot's roll,
 * the measured distance, the vibrations and the remembered hand. A swing is a series of held
 * poses: the phone hangs, goes back, passes the bottom and goes through. The detector keeps its
 * state from pose to pose, so the order of the readings matters as much as their values.
 */
#include "app/drivemodes/golf/handedness.h"
#include "app/drivemodes/golf/swing_stats.h"
#include "engine/audio/audio.h"
#include "engine/device/motion.h"
#include "engine/device/preferences.h"
#include "tests/app/drivemodes/mode_test.h"

namespace DriveModes::Golf {
namespace {

using Engine::Vec3;
using enum GyroSwingDetection::SwingState;

const Vec3 kUpright{0, -1, 0};
const Vec3 kHanging{0, 1, 0};
const Vec3 kSwungBack{0, 0.8f, 0.6f};
const Vec3 kSwungThrough{0, 0.8f, -0.6f};

class Golf : public Testing::ModeTest {
protected:
    // The phone is held upright before the mode opens, so the detector's first reading is one from
    // which no swing has begun.
    void OpenReadyToSwing() {
        Engine::Use<Engine::Preferences>().SetInt("GolfTutorial", 1);
        Hold(kUpright);
        Open("golf/golf");
        Find<GyroSwingDetection>().SetDetectionEnabled(true);
    }

    // Gravity fills the first two vectors of the reading and the turning rate is about x alone.
    // The frames run here let the mode see each pose before the next replaces it.
    void Hold(Vec3 gravity, float radiansPerSecond = 0) {
        Engine::Use<Engine::Motion>().SetReading({gravity, gravity, {radiansPerSecond, 0, 0}});
        RunFrames();
    }

    void Swing(float radiansPerSecond) {
        for (const Vec3& gravity : {kHanging, kSwungBack, kHanging, kSwungThrough}) {
            Hold(gravity, radiansPerSecond);
        }
    }

    // Fills in y alone, so the vector is shorter than 1 for any tilt: 25 degrees gives y -0.91.
    static Vec3 Tipped(float degrees) { return {0, -std::cos(degrees * Engine::kDegToRad), 0}; }
};

TEST_F(Golf, TheDetectorFollowsThePhone) {
    OpenReadyToSwing();
    auto& detector = Find<GyroSwingDetection>();
    std::vector<float> strengths;
    detector.OnSwingDetected.Subscribe(this, [&](float strength) { strengths.push_back(strength); });
    // Lining up has two limits: 25 degrees is too little to start it at first, but keeps it going
    // after 35, and 15 ends it. Of the three detected swings, one is swung back and one is too
    // slow, so a single strength is reported.
    const struct {
        Vec3 gravity;
        float rate;
        GyroSwingDetection::SwingState state;
    } steps[] = {
        {Tipped(25), 0, NotStarted},  {Tipped(35), 0, LiningUpShot}, {Tipped(25), 0, LiningUpShot},
        {Tipped(15), 0, NotStarted},  {kHanging, 0, LiningUpShot},   {kSwungBack, 0, PrimedToHit},
        {kHanging, 5, SwingDetected}, {kSwungBack, 5, LiningUpShot},  // Swung back again.
        {kSwungBack, 0, PrimedToHit}, {kHanging, 5, SwingDetected},  {kSwungThrough, 0.9f, LiningUpShot},  // Too slow.
        {kSwungBack, 0, PrimedToHit}, {kHanging, 5, SwingDetected},  {kSwungThrough, 6.5f, SwingComplete},
        {kUpright, 0, SwingComplete},
    };
    for (const auto& step : steps) {
        Hold(step.gravity, step.rate);
        // Stops at the first wrong state, since each later step builds on it.
        ASSERT_EQ(detector.State(), step.state) << "step " << &step - steps;
    }
    EXPECT_THAT(strengths, testing::ElementsAre(0.5f));
    EXPECT_TRUE(Find<MoveZorvikFromGolfSwing>().RollComplete());  // There is no robot to roll.
}

TEST_F(Golf, AShotIsMeasuredAndThePhonePulsesUntilItIsUpright) {
    Connect(kJexo);
    OpenReadyToSwing();
    const Engine::Vec2 tee{Robot(kJexo).x, Robot(kJexo).y};
    Swing(3);
    RunUntil([&] { return Find<MoveZorvikFromGolfSwing>().RollComplete(); }, 5);
    // Positions are in metres, so the factor of 100 gives centimetres; the mode's own figure may
    // differ by a fifth.
    const float centimetres = 100 * glm::distance(tee, {Robot(kJexo).x, Robot(kJexo).y});
    EXPECT_GT(centimetres, 20);
    EXPECT_NEAR(SwingStats::Instance()->Distance(), centimetres, centimetres / 5);
    EXPECT_EQ(Engine::Use<Engine::Audio>().TimesPosted("Play_golf_hit_soft"), 1);

    const auto& motion = Engine::Use<Engine::Motion>();
    const int vibrations = motion.VibrationCount();
    RunSeconds(3.5f);
    // Three pulses in 3.5 seconds. Once the phone is upright, two more seconds must add none.
    EXPECT_EQ(motion.VibrationCount(), vibrations + 3);
    EXPECT_FALSE(Robot(kJexo).stabilization);
    Hold(kUpright);
    RunSeconds(2);
    EXPECT_EQ(motion.VibrationCount(), vibrations + 3);
}

TEST_F(Golf, ASecondShotSoonAfterTheFirstStaysStabilised) {
    Connect(kVune);
    OpenReadyToSwing();
    Swing(1);
    RunUntil([&] { return Find<MoveZorvikFromGolfSwing>().RollComplete(); }, 5);
    Hold(kUpright);
    RunSeconds(2);
    // The harder swing starts about two seconds after the first roll ended, and must still find
    // the robot stabilised while it moves.
    Swing(12);
    RunSeconds(2);
    EXPECT_GT(Robot(kVune).speed, 0);
    EXPECT_TRUE(Robot(kVune).stabilization);

    Close();
    EXPECT_EQ(Robot(kVune).speed, 0);
    EXPECT_THAT(Robot(kVune).streams, testing::IsEmpty());
}

TEST_F(Golf, HandednessIsReadFromAHangingPhoneAndRemembered) {
    OpenReadyToSwing();
    Hold({0.6f, 0.3f, -0.7f});
    EXPECT_EQ(Find<HandednessDetection>().CurrentHandedness(), Handedness::Right);
    // Both readings have a positive x, but just this one, with gravity mostly along y, changes the
    // hand to left. Reopening holds the phone upright, which gives no hanging pose to read it from
    // again.
    Hold({0.3f, 0.9f, 0});
    Close();
    OpenReadyToSwing();
    EXPECT_EQ(Find<HandednessDetection>().CurrentHandedness(), Handedness::Left);
}

}  // namespace
}  // namespace DriveModes::Golf
