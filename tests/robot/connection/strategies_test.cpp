/*
 * Runs the whole connection flow, from searching through connecting to the reported outcome,
 * against robots with chosen names, signals and faults. Search sets up the world and the objects,
 * after which the search proceeds on its own as simulated time passes. The tests advance to a
 * given connection state, then compare the outcomes collected from ConnectionFinished. The allowed
 * robot type decides which of two strategies is in charge, one for Ble and one for classic robots.
 */
#include "robot/connection/strategies/looking_behaviours.h"
#include "robot/connection/strategies/screen_connection_strategy.h"
#include "tests/support/robot_test.h"

namespace ZorvikRam::Connection {
namespace {

using Zorvik::Toys::ToyTypes;
using enum ConnectionState;

class ConnectionFlow : public Testing::RobotTest, public Engine::Tracked {
protected:
    // Robots and allowed type are set before the objects are loaded, because looking starts
    // without a further call and the type selects the strategy.
    void Search(ToyTypes type, const std::vector<Simulation::RobotSetup>& robots) {
        Simulation::Reset(robots);
        Manager::Instance()->SetAllowedToyType(type);
        LoadObjects(R"(
- name: Search
  ToyConnectionStrategyProviderBehaviour: {bleConnectionStrategy: Ble, classicConnectionStrategy: Classic}
  StartLookingForToysBehaviour: {toyConnectionStrategyProvider: .}
  children:
    - {name: Ble, active: false, ProximityConnectionStrategyBehaviour: {totalSearchTime: 60}}
    - {name: Classic, active: false, ClassicConnectionStrategy: {totalSearchTime: 60}}
)");
        strategy =
            At<ToyConnectionStrategyProviderBehaviour>("Search").ToyConnectionStrategy().As<ScreenConnectionStrategy>();
        strategy->EnableConnecting();
        strategy->ConnectionFinished.Subscribe(this, [this](const auto& args) { outcomes.push_back(args); });
    }

    // Clears the old state before looking again, so a test waiting for a state does not stop at
    // the one left by the previous search.
    void Retry() {
        strategy->ClearConnectionState();
        At<StartLookingForToysBehaviour>("Search").StartLookingForToys();
    }

    // Returns the simulated seconds that passed, giving up after 100.
    float RunUntilState(ConnectionState state) {
        return RunUntil([&] { return strategy->GetConnectionState() == state; }, 100);
    }

    static Simulation::RobotSetup Setup(std::string name, int signal = -55, std::vector<std::string> faults = {}) {
        Simulation::RobotSetup setup;
        setup.name = std::move(name);
        setup.signal = signal;
        setup.faults = std::move(faults);
        return setup;
    }

    Engine::Ref<ScreenConnectionStrategy> strategy;
    std::vector<ConnectionFinishedEventArgs> outcomes;
};

TEST_F(ConnectionFlow, ConnectsAndWakesTheStrongestAllowedRobotAfterFiveSeconds) {
    Manager::DiscoveryCounts counts;
    Manager::Instance()->ReportToyDiscoveryCounts.Subscribe(this, [&](const auto& reported) { counts = reported; });
    // ZJ-NEXT has the strongest signal but is not of the allowed type, so ZV-NEAR wins with -50
    // against -80. The discovery counts still include the robot that was not allowed.
    Search(ToyTypes::ZorvikVune, {Setup("ZV-WEAK", -80), Setup("ZV-NEAR", -50), Setup("ZJ-NEXT", -30)});

    EXPECT_NEAR(RunUntilState(ConnectingToToys), 5.2, 0.3);
    RunUntilState(Finished);

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Result, ConnectionResult::Connected);
    EXPECT_EQ(outcomes[0].ConnectionAttempts, 1);
    EXPECT_TRUE(Manager::Instance()->IsToyConnected("ZV-NEAR"));
    EXPECT_FALSE(Manager::Instance()->IsLookingForToys());
    EXPECT_EQ(Received("ZV-NEAR", 0x13, 0x0D), 1);
    EXPECT_THAT(counts, testing::UnorderedElementsAre(std::pair("ZorvikVune", 2), std::pair("ZorvikJexo", 1)));
}

TEST_F(ConnectionFlow, FindsNothingAfterTwentySecondsAndCanBeRetried) {
    Search(ToyTypes::ZorvikVune, {Setup(kVune)});
    Simulation::Switch(kVune, false);
    // The search gives up after 20 s, well before the 60 given as totalSearchTime.
    EXPECT_NEAR(RunUntilState(NoToysFound), 20, 0.1);

    Simulation::Switch(kVune, true);
    Retry();
    RunUntilState(Finished);
    EXPECT_TRUE(Manager::Instance()->IsToyConnected(kVune));
}

TEST_F(ConnectionFlow, ReportsEachFailureOnce) {
    // Silence and failed connections are tried three times, and only silence counts as timed out.
    // A robot in its charger or with corrupt firmware ends the flow at the first attempt. The
    // classic robot in its charger is reported as a plain failure.
    const struct {
        const char* robot;
        const char* fault;
        ConnectionResult result;
        int attempts;
        int timeOuts;
    } cases[] = {
        {"ZV-MUTE", "no-answer", ConnectionResult::Failed, 3, 3},
        {"ZV-FAIL", "connect-fails", ConnectionResult::Failed, 3, 0},
        {"ZJ-DOCK", "in-charger", ConnectionResult::FailedInCharger, 1, 0},
        {"ZV-BADF", "corrupt", ConnectionResult::FirmwareCorrupt, 1, 0},
        {"ZORVIK-DOCK", "in-charger", ConnectionResult::Failed, 1, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.robot);
        outcomes.clear();
        // The type follows from the name, so the last case runs through the classic strategy and
        // the others through the Ble one.
        Search(Zorvik::Utilities::ZorvikUtilities::TypeFromName(each.robot), {Setup(each.robot, -55, {each.fault})});
        RunUntilState(Finished);
        RunSeconds(25);  // Past the time-out of an attempt that ended some other way.

        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].Result, each.result);
        EXPECT_EQ(outcomes[0].ConnectionAttempts, each.attempts);
        EXPECT_EQ(outcomes[0].TimedOutConnections, each.timeOuts);
        At("Search").Destroy();
        // Lets the destruction take effect before the next round loads another Search.
        RunFrames();
    }
}

TEST_F(ConnectionFlow, RetriesOnlyTheChosenRobot) {
    Search(ToyTypes::ZorvikVune, {Setup("ZV-FAIL", -40, {"connect-fails"}), Setup("ZV-GOOD", -70)});
    RunUntilState(ConnectingToToys);
    RunUntilState(LookingForToys);
    // The first attempt on the stronger ZV-FAIL has failed and the flow is looking again. ZV-GOOD
    // is allowed and now the only one in sight, yet the remaining two attempts must go to the
    // chosen robot and the flow must end as a failure.
    Simulation::Switch("ZV-FAIL", false);
    RunUntilState(Finished);

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Result, ConnectionResult::Failed);
    EXPECT_EQ(outcomes[0].ConnectionAttempts, 3);
    EXPECT_TRUE(Manager::Instance()->Toys().empty());
}

TEST_F(ConnectionFlow, ALoneClassicRobotConnectsHoweverOftenItWasSeenAndFinishesOnce) {
    Search(ToyTypes::Zorvik, {Setup(kClassic)});
    EXPECT_NEAR(RunUntilState(ConnectingToToys), 10, 0.1);
    RunUntilState(Finished);

    // The flow is over by now. Connecting the same robot again from outside must not make the
    // strategy report a second outcome.
    Manager::Instance()->PutAwayAll();
    RunSeconds(1);
    Simulation::Switch(kClassic, false);
    Simulation::Switch(kClassic, true);
    ASSERT_TRUE(Connect(kClassic));  // As after a firmware update.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Result, ConnectionResult::Connected);
}

TEST_F(ConnectionFlow, TheClassicRobotThatTheUserPicksStaysConnected) {
    Search(ToyTypes::Zorvik, {Setup("ZORVIK-ONE"), Setup("ZORVIK-TWO")});
    // With two classic robots paired the strategy does not choose, but stops and leaves the choice
    // to the user.
    EXPECT_NEAR(RunUntilState(MultipleToysPaired), 10, 0.1);

    // The name is set before the new search so that it can settle on this robot.
    Manager::Instance()->SetPendingClassicToyNameConnection("ZORVIK-TWO");
    Retry();
    // Waits well past the connection so that a late time-out would show up as a lost robot or
    // another state.
    RunSeconds(25);
    EXPECT_EQ(strategy->GetConnectionState(), Finished);
    EXPECT_TRUE(Manager::Instance()->IsToyConnected("ZORVIK-TWO"));
}

}  // namespace
}  // namespace ZorvikRam::Connection
