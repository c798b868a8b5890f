/*
 * Plays state graphs against simulated robots to check the tasks and conditions that deal with
 * connections, displays and lights. Tests connect, put away or switch off a robot, let time pass,
 * and then read the graph's state or what the simulated robot has received. Whether a robot is
 * connected before or after its graph is loaded matters, because some conditions look at changes
 * and not at what is already so.
 */
#include "engine/graph/graph_owner.h"
#include "robot/connection/lights/robot_light_applicator.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune {
namespace {

// This number and the next pick out the animation status requests among what a robot received, so
// that the polling can be counted.
constexpr int kDisplayDevice = 0x15;
constexpr int kAnimationStatusCommand = 0x11;

class RobotTasksTest : public Testing::RobotTest {
protected:
    void Run(const std::string& graph) {
        LoadObjects("- {name: Flow, ApplicationWasJustUnbackgroundedDeterminerBehaviour: , GraphOwner: {graph: " +
                    graph + "}}");
    }

    std::string State() { return std::string(At<Engine::GraphOwner>("Flow").CurrentState()); }

    // Lets 0.2 seconds pass, since the effects looked at afterwards include those on the robot.
    void Send(const std::string& name, const std::string& value = "") {
        Engine::GraphOwner::SendGlobalEvent(name, value);
        RunSeconds(0.2f);
    }
};

// The graph keeps its variable between picks. The second check must therefore write false over the
// first one's true, or the unknown name would lead to Paired, which is listed first. The pending
// name is empty once it has been judged.
TEST_F(RobotTasksTest, EachPickOfAClassicRobotIsJudgedByItsOwnName) {
    Run(R"({variables: {paired: false}, any: {Check: {Event: Pick}},
            states: {Idle: , Check: {do: [CheckPairedBots: $paired], to: {Paired: [done, $paired], Unknown: done}},
                     Paired: , Unknown: }})");

    Manager::Instance()->SetPendingClassicToyNameConnection(kClassic);
    Send("Pick");
    EXPECT_EQ(State(), "Paired");

    Manager::Instance()->SetPendingClassicToyNameConnection("ZORVIK-XYZ");
    Send("Pick");
    EXPECT_EQ(State(), "Unknown");
    EXPECT_EQ(Manager::Instance()->PendingClassicToyNameConnection(), "");
}

// A robot put away on purpose leaves the graph in Watch. One that is switched off counts as lost,
// and its name must be the one compared with, as any other would lead to Wrong.
TEST_F(RobotTasksTest, OnlyARobotLostByAccidentIsToBeReconnected) {
    Run(R"({variables: {name: ""},
            states: {Watch: {do: [WriteToyToReconnectToNameToBlackboard: [., $name]],
                             to: {Lost: [done, Compare: [$name, "==", ZJ-4F2A]], Wrong: done}}, Lost: , Wrong: }})");

    Manager::Instance()->PutAway(Connect(kVune), ZorvikRam::Connection::SleepOnDisconnectBehaviour::DontSleep);
    RunSeconds(1);
    EXPECT_EQ(State(), "Watch");

    Connect(kJexo);
    Simulation::Switch(kJexo, false);
    RunSeconds(5);
    EXPECT_EQ(State(), "Lost");
}

// The first robot connects before the graph exists. If that old connection counted, A would go to
// Wrong; instead the graph waits for the disconnection, and a new connection counts in B alone.
TEST_F(RobotTasksTest, AConnectionCountsOnlyWhileItIsAwaited) {
    const auto toy = Connect(kVune);
    Run(R"({states: {A: {to: {Wrong: DidRobotConnect, B: DidRobotDisconnect}},
                     B: {to: {C: [DidRobotConnect, IsSpecificRobotTypeConnected: DwixPlus]}}, C: , Wrong: }})");
    Manager::Instance()->PutAway(toy, ZorvikRam::Connection::SleepOnDisconnectBehaviour::DontSleep);
    RunSeconds(1);
    EXPECT_EQ(State(), "B");

    Connect(kDwixPlus);
    EXPECT_EQ(State(), "C");
}

TEST_F(RobotTasksTest, WaitingForAnAnimationEndsWithItAndLeavingStopsThePolling) {
    Connect(kJexoPlus);
    Run(R"({states: {Once: {do: [SetJexoPlusDisplayAnimation: [340, false, true]], to: {Loop: done}},
                     Loop: {do: [SetJexoPlusDisplayAnimation: [341, true, true]], to: {Left: {Event: Leave}}}, Left: }})");
    // One second in, the first animation is still playing and holds the graph in Once. By four
    // seconds it has ended, and Loop has put on animation 341.
    RunSeconds(1);
    EXPECT_EQ(State(), "Once");
    RunSeconds(3);
    EXPECT_EQ(Robot(kJexoPlus).animation, 341);

    Send("Leave");
    // Counted after leaving the state, so an equal count three seconds later means that polling
    // has stopped. The check for more than one poll keeps the test from passing when there was no
    // polling at all.
    const int polls = Received(kJexoPlus, kDisplayDevice, kAnimationStatusCommand);
    EXPECT_GT(polls, 1);
    RunSeconds(3);
    EXPECT_EQ(Received(kJexoPlus, kDisplayDevice, kAnimationStatusCommand), polls);
}

TEST_F(RobotTasksTest, TheTunnelShowsBoostAndChargeAtTheUsersBrightness) {
    Connect(kJexoPlus);
    const auto lights = ZorvikRam::ToyInteraction::RobotLightApplicatorSingleton::Instance();
    lights->SetBrightness(0.5f);
    // A path in place of an inline graph, which Run passes on just the same.
    Run("games/tunnel/robot_display");

    Send("QEL_Boosted", "true");
    // Half of 255 is 127.5, cut to 127.
    EXPECT_EQ(Robot(kJexoPlus).picture->front(), (Simulation::Rgb{0, 127, 0}));
    Send("QEL_Charged", "true");
    EXPECT_EQ(Robot(kJexoPlus).animation, 337);
    EXPECT_EQ(Robot(kJexoPlus).light, (Simulation::Rgb{127, 0, 0}));

    // At zero brightness the same event that gave animation 337 leaves the display without one,
    // shown as -1.
    lights->SetBrightness(0);
    Send("QEL_Charged", "true");
    EXPECT_EQ(Robot(kJexoPlus).animation, -1);
}

}  // namespace
}  // namespace ZorvikVune
