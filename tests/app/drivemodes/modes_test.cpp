/*
 * Checks single behaviours of several drive modes: the tilt curve and its blobs, the slingshot's
 * decay, the picker's choice of tiles, the way out of the face mode, usage tracking and the tuning
 * panel. Some tests open a mode's whole template; others load just the few components they need,
 * wired to each other in the text. Results are read from the simulated robot, the materials, the
 * preferences or the analytics events.
 */
#include "app/drivemodes/drive_mode_usage_tracker.h"
#include "app/drivemodes/stick/slingshot_drive_command.h"
#include "app/drivemodes/tilt/tilt_drive_command.h"
#include "app/shell/dev/tuning_panel.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/device/motion.h"
#include "engine/device/preferences.h"
#include "engine/render/material.h"
#include "engine/ui/input_field.h"
#include "tests/app/drivemodes/mode_test.h"

namespace DriveModes {
namespace {

class Modes : public Testing::ModeTest {
protected:
    // Sets the reading without running a frame, so the caller must run one before the tilt has an
    // effect.
    void Tilt(float x, float y) { Engine::Use<Engine::Motion>().SetReading({{x, y, -1}, {x, y, -1}, {}}); }
};

TEST_F(Modes, TiltSpeedFollowsItsCurveAndTheBlobsGatherThenSpread) {
    Connect(kVune);
    Open("tilt");
    auto& tilt = Find<TiltDriveCommand>();
    tilt.AccelerationExponentModifier = 2;
    tilt.StartTilt();
    // The smallest tilt lies in the dead zone. With an exponent of 2, the speed of 63 fits 255 ×
    // 0.5² = 63.75 with the fraction dropped, so a tilt of 0.3 counts as half of a full one.
    for (const auto& [x, speed] : {std::pair(0.09f, 0), {0.9f, 255}, {0.3f, 63}}) {
        Tilt(x, 0);
        RunFrames();
        EXPECT_EQ(Robot(kVune).speed, speed) << x;
    }
    // The shader value is negated so that 1 stands for a blob wholly on the right. All four reach
    // 1 when gathered; spread out they read 0, 1, 0 and -1, the sines of angles a quarter turn
    // apart.
    const auto rightness = [] { return -Engine::Material::Find("drivemodes/tilt").GetVector("_theta", 0); };
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(rightness(), Engine::Vec4(1)), 0, 0.01);
    Tilt(0, 0);
    // The phone is level now, but the last blob must still be on the right after 0.9 seconds: the
    // spreading does not start at once.
    RunSeconds(0.9f);
    EXPECT_NEAR(rightness().w, 1, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(rightness(), {0, 1, 0, -1}), 0, 0.05);
}

TEST_F(Modes, ASlingshotFactorOfTwoHoldsFullSpeedUntilItHasDecayed) {
    Connect(kVune);
    Open("slingshot");
    // A doubled speed lies above what the robot can take, so it stays at 255 until the decaying
    // value has come down to that limit.
    Find<SlingshotDriveCommand>().ToySpecificSpeedModifiers = {{Zorvik::Toys::ToyTypes::ZorvikVune, 2}};
    Press({360, 600});
    Move({360, 300});
    Release({360, 300});
    // This wait would end early if the release had not already brought the robot to full speed.
    // The second wait counts from the end of the first, not from the release.
    EXPECT_NEAR(RunUntil([] { return Robot(kVune).speed < 255; }, 5), 0.87, 0.03);
    EXPECT_NEAR(RunUntil([] { return Robot(kVune).speed == 0; }, 5), 3.7, 0.05);
}

TEST_F(Modes, ThePickerDropsWhatTheDeviceOrTheRobotCannotDo) {
    // The picker is built anew for each case, and closed again so that the next one finds no older
    // screen.
    const auto offered = [&] {
        Open("picker/picker");
        const int count = At("Screen/Mode/Grid").ChildCount();
        const bool golf = At("Screen/Mode/Grid").Find("PickGolf") != nullptr;
        Close();
        return std::pair(count, golf);
    };
    EXPECT_EQ(offered(), std::pair(1, false));
    Connect(kClassic);
    EXPECT_EQ(offered(), std::pair(9, true));
    Engine::Use<Engine::Device>().Profile().gyroscope = false;
    EXPECT_EQ(offered(), std::pair(8, false));
}

TEST_F(Modes, TheFaceModeIsLeftForAnyRobotButTheSmallOne) {
    LoadObjects(R"(
- name: Logic
  Animator:
    machine:
      parameters: {face: trigger, joystick: trigger}
      states: {Joystick: {to: {DriveFace: face}}, DriveFace: {to: {Joystick: joystick}}}
  AnimatorStateBroadcasterBehaviour:
  IndexedActiveToyCriteria:
  FaceDriveConnectionCheck:
    {driveModesLogic: ., restrictToyType: ZorvikVune, driveModeStateToCheck: DriveFace, exitTrigger: joystick}
  KickUnsupportedToysFromFaceDriveBehaviour: {animatorStateBroadcaster: ., activeToyCriteria: .}
)");
    auto& animator = At<Engine::Animator>("Logic");
    // Three frames leave time both to enter the face state and to be thrown out of it again.
    const auto tryFace = [&] {
        animator.SetTrigger("face");
        RunFrames(3);
        return animator.CurrentState().name;
    };
    Connect(kVune);
    EXPECT_EQ(tryFace(), "DriveFace");
    // No trigger is set here: connecting another robot must by itself lead back to the joystick.
    Connect(kJexo);
    EXPECT_EQ(animator.CurrentState().name, "Joystick");
    EXPECT_EQ(tryFace(), "Joystick");
}

TEST_F(Modes, OverlappingVisitsBothAddToTheDriveTime) {
    LoadObjects(R"(
- {name: A, DriveModeUsageTracker: Tilt}
- {name: B, DriveModeUsageTracker: Scream}
- {name: Idle, DriveModeUsageTracker: Golf}
)");
    At<DriveModeUsageTracker>("A").StartTracking();
    At<DriveModeUsageTracker>("B").StartTracking();
    RunSeconds(2);
    At<DriveModeUsageTracker>("A").StopTracking();
    At<DriveModeUsageTracker>("B").StopTracking();
    for (const char* name : {"A", "B", "Idle"}) {
        At(name).Destroy();
    }
    RunFrames();

    // The two visits share the same 2 seconds, yet each adds its own: 2 + 2 = 4. The tracker that
    // was never started sends no event, which leaves two.
    EXPECT_NEAR(Engine::Use<Engine::Preferences>().GetFloat("AggregateDriveDuration"), 4, 0.01);
    auto events = Engine::Use<Engine::Analytics>().Recent("DriveModeUsage");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["DriveMode"], "Scream");
    EXPECT_EQ(events[1]["Duration"], "2.00");
}

TEST_F(Modes, TheTuningPanelAppliesWhatParsesWhenItCloses) {
    using namespace ZorvikVune::DevUtilities;
    // German writes a decimal comma, yet 0.25 with a point must still be read as a quarter.
    Engine::Use<Engine::Device>().Profile().locale = "de_DE";
    LoadObjects(R"(
- name: Tilt
  IndexedActiveToyCriteria:
  TiltDriveCommand:
    {activeToyCriteria: ., deadZoneEscapeMagnitude: 0.1, maxAccelerationMagnitude: 0.5, accelerationExponentModifier: 1.5}
  TiltDeadZoneEscapeMagnitudeTunerBehaviour: .
  TiltMaxAccelerationMagnitudeTunerBehaviour: .
  TiltAccelerationExponentModifierTunerBehaviour: .
)");
    const auto tuners = At("Tilt").GetAll<IFloatTunable>();
    // Spawning twice must still leave one panel, hence the three fields below, one for each tuner.
    for (int i = 0; i < 2; ++i) {
        DevSensorStreamingTuningBehaviour::SpawnDevSensorStreamingTuningUI({tuners.begin(), tuners.end()}, {});
    }
    const auto fields = world.FindAll<Engine::InputField>();
    ASSERT_EQ(fields.size(), 3u);
    fields[0]->SetText("0.25");
    // This text is no number, so the exponent keeps its 1.5. The middle field is left alone and
    // must give back its 0.5 unchanged.
    fields[2]->SetText("fast");
    world.FindFirst<DevSensorStreamingTuningBehaviour>()->Close();
    RunFrames();

    const auto& tilt = At<TiltDriveCommand>("Tilt");
    EXPECT_EQ(tilt.DeadZoneEscapeMagnitude, 0.25f);
    EXPECT_EQ(tilt.MaxAccelerationMagnitude, 0.5f);
    EXPECT_EQ(tilt.AccelerationExponentModifier, 1.5f);
}

}  // namespace
}  // namespace DriveModes
