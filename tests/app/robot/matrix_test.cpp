/*
 * Checks the parser of matrix animation text, and the upload and playing of animations on a
 * simulated robot. The parser tests use one text and damaged copies of it. The fixture loads the
 * matrix manager and counts its finished uploads; a test then connects a robot, calls
 * SaveMatrixAnimationsToRobot, lets simulated time run and reads back the robot's animation, its
 * pixels or the number of commands it received. Time has to run between a request and its check,
 * because uploads and playing advance only while frames run.
 */
#include "app/robot/connection/reconnect_to_toy_by_name.h"
#include "app/robot/matrix/matrix_animation_manager.h"
#include "robot/connection/lights/toy_led_setter.h"
#include "tests/support/robot_test.h"

namespace _Vune::Scripts::JexoMatrixAnimations {
namespace {

// The text is uneven on purpose: the first row has nine numbers, the second starts with an x, and
// the second frame has one row only.
constexpr char kText[] =
    "const a = {frames: [[[0, 1, 2, 3, 4, 5, 6, 7, 8], [x, 0, 0, 0, 0, 0, 0, 9]], [[1,1,1,1,1,1,1,1]]],\n"
    "palette: [{r: 1, g: 2, b: 3}, { r: 4, g: 5, b: 255 }],\nfps: 12,\ntransition: MatrixAnimationTransition.None};";

TEST(MatrixAnimationText, ReadsFramesPaletteSpeedAndFade) {
    const auto animation = ParseMatrixAnimation(kText);
    ASSERT_EQ(animation.Frames.size(), 2u);
    // The ninth number, 8, is dropped, so a row that is too long is cut to eight pixels.
    EXPECT_THAT(animation.Frames[0].Pixels[0], testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // The x in the text is read as 0.
    EXPECT_THAT(animation.Frames[0].Pixels[1], testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 9));
    // The second frame gives only row 0, so row 1 has to come out as zeros.
    EXPECT_THAT(animation.Frames[1].Pixels[1], testing::Each(0));
    ASSERT_EQ(animation.Palette.size(), 2u);
    EXPECT_EQ(animation.Palette[1].Blue, 255);
    EXPECT_EQ(animation.Speed, 12);
    EXPECT_FALSE(animation.Transition);
    // A single space between None and the brace is enough to turn Transition on, so the parser
    // depends on this exact spelling.
    EXPECT_TRUE(ParseMatrixAnimation(Engine::ReplaceAll(kText, "None}", "None }")).Transition);
}

TEST(MatrixAnimationText, RefusesABrokenLayout) {
    // Each pair is applied to a fresh copy of the text, so one fault is tried at a time. A row of
    // two numbers is refused, although one of nine is accepted above.
    const std::pair<const char*, const char*> damage[] = {
        {"palette", "colours"}, {"fps: 12", "fps: 256"}, {"1,1,1,1,1,1,1,1", "1,1"}, {"g: 2, ", ""}, {"]]],", "]],"}};
    for (const auto& [from, to] : damage) {
        EXPECT_THROW(ParseMatrixAnimation(Engine::ReplaceAll(kText, from, to)), std::invalid_argument) << from;
    }
}

class MatrixTest : public Testing::RobotTest {
protected:
    MatrixTest() {
        // Instance() is dereferenced unchecked, so the manager has to be loaded before Matrix() is
        // called. Subscribing here also counts an upload that a test starts before it connects a
        // robot.
        LoadObjects("[{name: Matrix, template: app/robot/matrix/core}]");
        Matrix().GetAnimationsFinishedSavingOrNotApplicableEvent()->Subscribe(&Matrix(), [this] { ++finished; });
    }

    static JexoJavascriptMatrixAnimationManagerBehaviour& Matrix() {
        return *JexoJavascriptMatrixAnimationManagerBehaviour::Instance();
    }

    int finished = 0;
};

TEST_F(MatrixTest, ALoopBeginsAfterTheUploadAndIsUprightAndUnmirrored) {
    Connect(kJexo);
    LoadObjects("[{name: Face, template: app/robot/matrix/loop}]");
    // The loop is already enabled, but nothing may play until its animation is on the robot.
    EXPECT_EQ(Robot(kJexo).animation, -1);
    Matrix().SaveMatrixAnimationsToRobot();
    RunSeconds(1.8f);
    EXPECT_EQ(finished, 1);

    // The last frame winks with the eye on the right.
    EXPECT_EQ(Simulation::Field(Robot(kJexo), "pixel:1/1"), "255,193,69");
    // In a row of eight, pixel 1 mirrors to 7 - 1 = 6. A lit 1/1 with a dark 1/6 therefore shows
    // that the picture isn't flipped.
    EXPECT_EQ(Simulation::Field(Robot(kJexo), "pixel:1/6"), "0,0,0");
    At("Face").SetActive(false);
    EXPECT_EQ(Robot(kJexo).animation, -1);
}

TEST_F(MatrixTest, ALoopBeginsAfterAnUploadThatTimedOut) {
    Connect(kJexo);
    LoadObjects("[{name: Face, template: app/robot/matrix/loop}]");
    Simulation::SetFault(kJexo, "silent");
    Matrix().SaveMatrixAnimationsToRobot();
    // An upload to a silent robot gives up after about 30 seconds. At 29 it is still waiting, and
    // the robot can hear again before the loop's play command is sent.
    RunSeconds(29);
    Simulation::SetFault(kJexo, "none");
    EXPECT_EQ(Received(kJexo, 0x1A, 0x43), 0);
    // This passes the 30 second mark, at 30.5, so the play command must have gone out exactly
    // once.
    RunSeconds(1.5f);
    EXPECT_EQ(Received(kJexo, 0x1A, 0x43), 1);
}

TEST_F(MatrixTest, ARobotLostDuringItsUploadIsNotReportedReconnected) {
    LoadObjects(R"([{name: Strategy, JexoJavascriptMatrixAnimationManagerContainerBehaviour: {},
                     ReconnectToToyByNameBehaviour: {matrixAnimationManager: .}}])");
    auto& strategy = At<Connection::ReconnectToToyByNameBehaviour>("Strategy");
    std::string outcomes;
    strategy.Reconnected.Subscribe(&strategy, [&] { outcomes += "back "; });
    strategy.FailedToReconnect.Subscribe(&strategy, [&] { outcomes += "failed "; });
    strategy.ReconnectToToy(kJexo);
    // It falls silent once it has told both its versions.
    RunUntil([&] { return Received(kJexo, 0x11, 0x00) == 2; }, 5);
    Simulation::SetFault(kJexo, "silent");
    RunSeconds(1);
    // Makes sure that the robot is lost in the middle of the upload and not before it, or the test
    // would prove nothing.
    ASSERT_TRUE(Logged("Saving animations"));
    Simulation::Switch(kJexo, false);
    RunSeconds(1);
    EXPECT_EQ(outcomes, "failed ");

    Simulation::SetFault(kJexo, "none");
    Simulation::Switch(kJexo, true);
    strategy.ReconnectToToy(kJexo);
    RunSeconds(5);
    // The string keeps both attempts in order, so a late or doubled event of the first one would
    // show up here as well.
    EXPECT_EQ(outcomes, "failed back ");
}

// Coming back, the robot is given the last colour and then its animations, after which the loops of the screen play
// again: over a colour that was asked after them, they must not show.
TEST_F(MatrixTest, ARobotThatComesBackShowsWhatWasAskedOfItsDisplayLast) {
    constexpr Engine::Color kOrange{1, 0.5f, 0};
    auto& setter = At<ZorvikRam::ToyInteraction::ToyLedSetter>("Robots");
    const auto loop = [&](const std::string& name) {
        LoadObjects("[{name: " + name + ", template: app/robot/matrix/loop}]");
    };
    // The second after switching off lets the loss be noticed before the robot connects again. The
    // upload has to follow the connection, because loops start again after it.
    const auto comeBack = [&] {
        Simulation::Switch(kJexo, false);
        RunSeconds(1);
        Simulation::Switch(kJexo, true);
        Connect(kJexo);
        Matrix().SaveMatrixAnimationsToRobot();
        RunSeconds(1);
    };
    Connect(kJexo);
    Matrix().SaveMatrixAnimationsToRobot();
    RunSeconds(1);

    loop("ColourLast");
    setter.SetColor(kOrange);
    comeBack();
    EXPECT_EQ(Robot(kJexo).animation, -1);
    // Half of 255 is 127.5, which reaches the robot as 127.
    EXPECT_EQ(Simulation::Field(Robot(kJexo), "light"), "255,127,0");
    // The first return must not itself count as a newer request from the loop, which would show
    // only on the second return.
    comeBack();
    EXPECT_EQ(Robot(kJexo).animation, -1) << "a second time";

    // The old loop is switched off first, so that only the new loop, asked for after the colour,
    // can be what plays at the end.
    At("ColourLast").SetActive(false);
    setter.SetColor(kOrange);
    loop("LoopLast");
    comeBack();
    EXPECT_EQ(Robot(kJexo).animation, 0);
}

TEST_F(MatrixTest, ABuiltInAnimationLoopsWhileItsComponentIsEnabled) {
    Connect(kJexoPlus);
    LoadObjects(R"([{name: Face, IndexedActiveToyCriteria: {},
                     LoopJexoPlusAnimationWhileActiveBehaviour: {activeToy: ., animationIdToLoop: 1066}}])");
    RunSeconds(10);
    EXPECT_EQ(Robot(kJexoPlus).animation, 1066);
    At("Face").SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Robot(kJexoPlus).animation, -1);
}

TEST_F(MatrixTest, PlaysAsManyTimesAsAsked) {
    Connect(kJexo);
    Matrix().SaveMatrixAnimationsToRobot();
    RunSeconds(1);
    Matrix().PlayAnimationNTimes("ship", 3);
    RunSeconds(5);
    // The play command is sent once for each repeat, so three plays make three commands.
    EXPECT_EQ(Received(kJexo, 0x1A, 0x43), 3);
}

TEST_F(MatrixTest, EveryUploadEndsOnce) {
    Matrix().SaveMatrixAnimationsToRobot();
    // With no robot connected, the upload ends within the call itself, before any frame has run.
    EXPECT_EQ(finished, 1);

    Connect(kJexo);
    Simulation::SetFault(kJexo, "silent");
    Matrix().SaveMatrixAnimationsToRobot();
    // RunUntil gives the seconds that passed, here the time limit of the upload; 40 only bounds
    // the wait.
    EXPECT_NEAR(RunUntil([&] { return finished == 2; }, 40), 30, 0.1);

    Matrix().SaveMatrixAnimationsToRobot();
    // The robot is still silent, so it is the lost connection that ends this upload, long before
    // its 30 seconds are over.
    Simulation::Switch(kJexo, false);
    RunSeconds(0.2f);
    EXPECT_EQ(finished, 3);
    // Runs past the time limit of the upload that was cut short, which must not be counted a
    // second time.
    RunSeconds(40);
    EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace _Vune::Scripts::JexoMatrixAnimations
