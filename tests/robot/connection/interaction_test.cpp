/*
 * Follows a finger from the simulated screen to the simulated robot. A touch handler on the Screen
 * object feeds a joystick on its child, a command component turns that into rolling or aiming, and
 * a criteria object decides which robot receives it. The tests connect robots, load this small
 * scene, press and move fingers, and check both the commands announced and the state the robot
 * ends up in. Positions have y pointing up, so a touch above the centre is heading 0 and one to
 * its right is 90.
 */
#include "engine/device/motion.h"
#include "engine/device/preferences.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/connection/interaction/joystick_drive_command.h"
#include "robot/connection/interaction/touch_aim_commands.h"
#include "robot/connection/interaction/value_modifiers.h"
#include "tests/support/robot_test.h"

namespace ZorvikRam::ToyInteraction {
namespace {

using Engine::Vec2;
using TouchSupport::JoystickBehaviour;
using TouchSupport::RectTouchHandler;

const Vec2 kCentre{360, 640};
const Vec2 kRightRim{560, 640};

class Interaction : public Testing::RobotTest, public Engine::Tracked {
protected:
    // A joystick of radius 200 in the middle of the screen, and one more component on its object.
    void LoadStick(std::string_view command) {
        // The text goes through fmt::format, so its literal braces are doubled and the single pair
        // at the end takes the command. The command lands at the indentation of the Stick's
        // components and is not itself formatted, so callers write their braces singly.
        LoadObjects(fmt::format(R"(
- name: Screen
  Canvas:
  Rect: {{anchor: fill}}
  RectTouchHandler:
  IndexedActiveToyCriteria:
  GyroHeadingModifier:
  children:
    - name: Stick
      Rect: {{size: 400}}
      JoystickBehaviour: {{touch: ..}}
      {}
)",
                                command));
    }

    void LoadDrive() {
        LoadStick("JoystickToDriveCommand: {activeToyCriteria: .., joystick: ., headingMods: [..]}");
        // The component has to exist before it can be subscribed to, hence the order after
        // LoadStick.
        At<JoystickToDriveCommand>("Screen/Stick").RollCommandSent.Subscribe(this, [this](const auto& command) {
            sent.emplace_back(command.Heading, command.Speed);
        });
    }

    // The announced roll commands in order, with the heading in x and the speed in y.
    std::vector<Vec2> sent;
};

TEST_F(Interaction, TheJoystickRollsOnceAFrameAndStopsAtTheLastHeading) {
    Connect(kVune);
    LoadDrive();
    // The touch lies 300 from the centre, well beyond the radius of 200, and still gives no more
    // than the full speed of 255.
    Press(kRightRim + Vec2(100, 0));
    RunFrames(4);
    // Four frames account for four commands and the press for the fifth.
    EXPECT_EQ(Received(kVune, 0x16, 0x07), 5);
    EXPECT_EQ(Robot(kVune).speed, 255);

    Release(kRightRim);
    // The stop carries heading 90 with speed 0. A stop with heading 0 would turn the robot as it
    // halts.
    EXPECT_EQ(sent.back(), Vec2(90, 0));
    EXPECT_EQ(Robot(kVune).speed, 0);
}

TEST_F(Interaction, TheSpeedFactorIsReadOnEnablingAndTheRobotStoppedOnDisabling) {
    const auto toy = Connect(kVune);
    LoadDrive();
    // The drive component is already enabled here, so the press below still rolls at the full 255
    // and the new factor waits for the next enabling.
    Connection::CachedToyInfoSingleton::Instance()->SetSpeedModifier(*toy, 0.5f);
    Press(kRightRim);
    EXPECT_EQ(Robot(kVune).speed, 255);

    auto& drive = At<JoystickToDriveCommand>("Screen/Stick");
    drive.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Robot(kVune).speed, 0);
    drive.SetEnabled(true);
    RunFrames();
    // The normalized 0.5 amounts to a factor of 0.65 for this model, and 255 times 0.65 is 165.75,
    // cut down to 165.
    EXPECT_EQ(Robot(kVune).speed, 165);
}

TEST_F(Interaction, TurningThePhoneTurnsTheHeadingBackAndNeverGives360) {
    Engine::Use<Engine::Preferences>().SetInt("AutoHeadingAdjust", 1);
    Connect(kDwixPlus);
    LoadDrive();
    Press(kCentre + Vec2(0, 200));
    // The stick points to 0, so a turn of 30 gives 330. A turn of 1e-6 would give 359.999999,
    // which a float rounds to 360; the expected result is 0, and the tolerance of 0.01 would not
    // let 360 pass.
    for (const auto& [turn, heading] : {std::pair(30.0f, 330.0f), {1e-6f, 0.0f}}) {
        Engine::MotionReading reading;
        reading.attitude = Engine::FromEuler({0, 0, turn});
        Engine::Use<Engine::Motion>().SetReading(reading);
        RunFrames();
        EXPECT_NEAR(sent.back().x, heading, 0.01);
    }
}

TEST_F(Interaction, OnlyTheFirstFingerIsPrimary) {
    LoadDrive();
    const auto& stick = At<JoystickBehaviour>("Screen/Stick");
    Press(kRightRim, 0);
    // The second finger is below the centre, at heading 180, and must leave the first finger's 90
    // alone.
    Press(kCentre - Vec2(0, 100), 1);
    EXPECT_EQ(stick.HeadingDegrees(), 90);

    Release(kRightRim, 0);
    // The finger that remains is not promoted when the first one lifts. Even though it moves, the
    // stick stays at rest and there is no primary touch.
    Move(kCentre - Vec2(0, 150), 1);
    EXPECT_EQ(stick.Magnitude(), 0);
    EXPECT_EQ(At<RectTouchHandler>("Screen").PrimaryTouch(), nullptr);
    EXPECT_TRUE(sent.empty());  // There is no robot.
}

TEST_F(Interaction, AReleaseMissedWhileDisabledDoesNotJamTheJoystick) {
    LoadDrive();
    Press(kRightRim, 0);
    At("Screen").SetActive(false);
    // The release happens while the handler is inactive and cannot hear it. If finger 0 were still
    // held to be the primary touch afterwards, finger 1 would be ignored as a second finger and
    // the heading would not become 270.
    Release(kRightRim, 0);
    At("Screen").SetActive(true);
    RunFrames();

    Press(kCentre - Vec2(200, 0), 1);
    EXPECT_EQ(At<JoystickBehaviour>("Screen/Stick").HeadingDegrees(), 270);
    EXPECT_FALSE(Logged("Failed to retrieve touch"));
}

TEST_F(Interaction, AimingTurnsTheRobotByTheAngleTravelledAndMakesThatForward) {
    for (const char* name : {kVune, kDwixPlus}) {
        SCOPED_TRACE(name);
        Connect(name);
        LoadStick("JoystickToAimCommand: {activeToyCriteria: .., joystick: .}");
        // Only the difference from this starting direction is checked, so it need not be 0.
        const float facing = Robot(name).facing;
        Press(kCentre + 200.0f * Engine::DirectionOf(350));
        // From 350 to 50.5 the finger travels 60.5 degrees by way of 0. The turn must be counted
        // across that seam and not as 299.5 the other way.
        Move(kCentre + 200.0f * Engine::DirectionOf(50.5f));
        RunSeconds(1);
        EXPECT_EQ(Robot(name).aimLight, 255);
        EXPECT_NEAR(Robot(name).heading, 60, 1);

        // Lifting at the centre does not disturb the aim. The heading goes back to 0 while the
        // robot keeps facing 60 degrees from where it began.
        Release(kCentre);
        EXPECT_EQ(Robot(name).aimLight, 0);
        // DeltaAngle compares around the circle, so a heading of 359.5 counts as half a degree
        // from 0.
        EXPECT_NEAR(Engine::DeltaAngle(0, Robot(name).heading), 0, 1);
        EXPECT_NEAR(Engine::DeltaAngle(facing, Robot(name).facing), 60, 1);
        // The next round loads another Screen, and At must not find this one.
        At("Screen").Destroy();
    }
}

TEST_F(Interaction, ASliderAimEndsWhenItsRobotIsLost) {
    Connect(kVune);
    LoadStick("RectTouchToAimCommand: {activeToyCriteria: .., touch: ..}");
    const auto& aim = At<RectTouchToAimCommand>("Screen/Stick");
    Press(kCentre);
    Move(kCentre + Vec2(180, 0));
    // Moving 180 to the right turns the aim 45 degrees back from 360, which is one degree for 4
    // units.
    EXPECT_FLOAT_EQ(aim.AimDegree(), 315);

    // The finger is still down, so it is the loss of the robot and not a release that must end the
    // aim and return it to 0.
    Simulation::Switch(kVune, false);
    RunSeconds(1);
    EXPECT_FALSE(aim.IsAiming());
    EXPECT_EQ(aim.AimDegree(), 0);
}

// The scale is the model's, but a heading modifier only hears of a change from one robot straight to another.
TEST_F(Interaction, AModelsCriteriaTakeItsOldestRobotAndItsScaleComesWithAChangeOfRobot) {
    Manager::Instance()->SetMaxConnectedToys(2);
    Connect(kJexo);
    Connect(kVune);
    // Stored under the model's name and before the switch to that model, so the modifier can pick
    // it up when it hears of the change.
    Engine::Use<Engine::Preferences>().SetFloat("ZorvikJexo_FloatScale", 0.5f);
    LoadObjects(R"(
- name: Screen
  Canvas:
  Rect: {anchor: fill}
  RectTouchHandler:
  ToyTypeToyCriteria: {typeToRetrieve: ZorvikVune}
  FloatScaleModifier:
  children:
    - name: Stick
      Rect: {size: 400}
      JoystickBehaviour: {touch: ..}
      JoystickToDriveCommand: {activeToyCriteria: .., joystick: ., headingMods: [..]}
)");
    auto& criteria = At<ToyTypeToyCriteria>("Screen");
    auto& scale = At<FloatScaleModifier>("Screen");
    EXPECT_EQ(criteria.ActiveToy()->Name(), kVune);
    // Has no effect: the scale still reads 1, and the last line of the test checks that nothing
    // was stored for the first model either.
    scale.SetScale(2);
    EXPECT_EQ(scale.GetScale(), 1) << "no model is known yet";

    // This is a change from one connected robot straight to another, so the modifier now learns
    // the model and takes its stored 0.5.
    criteria.SetTypeToRetrieve(Zorvik::Toys::ToyTypes::ZorvikJexo);
    EXPECT_EQ(criteria.ActiveToy()->Name(), kJexo);
    EXPECT_EQ(scale.GetScale(), 0.5f);
    At<JoystickToDriveCommand>("Screen/Stick").RollCommandSent.Subscribe(this, [this](const auto& command) {
        sent.emplace_back(command.Heading, command.Speed);
    });
    Press(kRightRim);
    // The right rim is heading 90, which the scale of 0.5 makes 45. The speed is not scaled.
    EXPECT_EQ(sent.back(), Vec2(45, 255));
    Release(kRightRim);

    // No robot of this model is connected, and the criteria give null instead of falling back to
    // another model.
    criteria.SetTypeToRetrieve(Zorvik::Toys::ToyTypes::DwixPlus);
    EXPECT_EQ(criteria.ActiveToy(), nullptr);
    EXPECT_FALSE(Engine::Use<Engine::Preferences>().Has("ZorvikVune_FloatScale"));
}

TEST_F(Interaction, TheSuccessorOfALostRobotIsAnnouncedOnce) {
    Manager::Instance()->SetMaxConnectedToys(2);
    Connect(kVune);
    Connect(kJexo);
    auto& criteria = At<AbstractActiveToyCriteria>("Robots");
    std::vector<std::string> heard;
    criteria.ActiveToyDisconnected.Subscribe(this, [&](const auto& args) {
        heard.push_back("lost " + args.Toy->Name());
        // Asks for the active robot from inside the event, which may settle on the successor
        // early. The change must still be heard once, not again when the event is over or when
        // ActiveToy is called below.
        criteria.ActiveToy();
    });
    criteria.ActiveToyChanged.Subscribe(this, [&](const auto& former, const auto& current) {
        heard.push_back(GetToyName(former.get()) + " to " + GetToyName(current.get()));
    });

    Simulation::Switch(kVune, false);
    RunSeconds(1);
    EXPECT_EQ(criteria.ActiveToy()->Name(), kJexo);
    // The former robot is already gone when the successor is announced, so its name reads NULL.
    EXPECT_THAT(heard, testing::ElementsAre("lost ZV-01AB", "NULL to ZJ-4F2A"));
}

}  // namespace
}  // namespace ZorvikRam::ToyInteraction
