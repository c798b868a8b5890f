/*
 * Covers the life of a connection in the manager: who is let in, who has to leave, how a robot is
 * put to sleep, how it is kept awake, and what is remembered about it afterwards. The manager is a
 * singleton, so a test changes its limits or handlers first and then connects simulated robots.
 * Results are read from the manager's list, from its log and from the robot's own state. Long
 * waits pass in simulated time.
 */
#include "engine/device/preferences.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/connection/interaction/throttle.h"
#include "robot/link/toys/toy_box.h"
#include "tests/support/robot_test.h"

namespace ZorvikRam::Connection {
namespace {

using enum ToyDisconnection::SleepOnDisconnectBehaviour;
using Simulation::LinkState;

class ConnectionManager : public Testing::RobotTest, public Engine::Tracked {};

TEST_F(ConnectionManager, AtTheLimitTheOldestRobotMakesRoomUnlessThereIsAVeto) {
    Manager::Instance()->SetMaxConnectedToys(2);
    Connect(kVune);
    Connect(kJexo);
    int asked = 0;
    // The comma operator counts the call and then returns the verdict. This handler refuses one
    // robot, and the count of 2 shows that the second handler is asked even after that refusal.
    Manager::Instance()->AddMaxToysExceeded(*this, [&](auto& toy) { return ++asked, toy.Name() != kDwixPlus; });
    Manager::Instance()->AddMaxToysExceeded(*this, [&](auto&) { return ++asked, true; });

    EXPECT_FALSE(Connect(kDwixPlus));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Logged("Toy Connection Refused: DX-77C0"));

    // Both handlers agree this time, so the oldest robot is put to sleep and disconnected to make
    // room.
    ASSERT_TRUE(Connect(kJexoPlus));
    RunSeconds(1);
    EXPECT_EQ(Manager::FirstToy()->Name(), kJexo);
    EXPECT_TRUE(Robot(kVune).asleep);
    EXPECT_EQ(Robot(kVune).link, LinkState::Disconnected);

    // A limit of 0 still leaves one robot, the newest.
    Manager::Instance()->SetMaxConnectedToys(0);
    ASSERT_EQ(Manager::Instance()->Toys().size(), 1u);
    EXPECT_EQ(Manager::FirstToy()->Name(), kJexoPlus);
}

TEST_F(ConnectionManager, BlocksARobotThatConnectsWhenItIsNoLongerAwaited) {
    // Withdraws the expectation between the robot being found and being connected, so the link is
    // made but must be dropped again.
    Zorvik::Toys::ToyBox::Instance().ToyFound.Subscribe(this, [] { Manager::Instance()->SetPendingToyConnection({}); });
    Connect(kVune);
    EXPECT_TRUE(Logged("Blocked unexpected toy connection: ZV-01AB"));
    EXPECT_TRUE(Manager::Instance()->Toys().empty());
    EXPECT_EQ(Robot(kVune).link, LinkState::Disconnected);
}

TEST_F(ConnectionManager, PutsEachGenerationAwayInEachWay) {
    std::vector<bool> accidents;
    Manager::Instance()->ToyPutAway.Subscribe(this, [&](const auto& args) { accidents.push_back(args.Accidental); });
    for (const char* name : {kVune, kDwixPlus}) {
        for (const auto behaviour : {DontSleep, SoftSleep, DeepSleep}) {
            SCOPED_TRACE(fmt::format("{} {}", name, Engine::EnumName(behaviour)));
            // Six rounds share one test, so the robots, the events and the log all start afresh in
            // each.
            Simulation::Reset();
            accidents.clear();
            log.clear();
            Manager::Instance()->PutAway(Connect(name), behaviour);
            RunSeconds(2);

            EXPECT_EQ(accidents, std::vector{false});
            EXPECT_EQ(Robot(name).link, LinkState::Disconnected);
            // A robot put away may be asleep or switched off, depending on the model and the way.
            // After DontSleep it must be neither.
            EXPECT_EQ(Robot(name).asleep || !Robot(name).on, behaviour != DontSleep);
            EXPECT_TRUE(Logged(fmt::format("{} disconnected", name)));
        }
    }
}

TEST_F(ConnectionManager, GivesUpOnSleepAfterFiveUnansweredCommands) {
    const auto toy = Connect(kVune);
    // Set after connecting, since connecting needs commands that work.
    Simulation::SetFault(kVune, "commands-fail");
    Manager::Instance()->PutAway(toy, SoftSleep);

    // Five commands in 37.5 s make 7.5 s for each. After the last one the robot is disconnected
    // even though it did not go to sleep.
    EXPECT_NEAR(RunUntil([] { return Robot(kVune).link == LinkState::Disconnected; }, 60), 37.5, 0.5);
    EXPECT_EQ(Received(kVune, 0x13, 0x01), 5);
    EXPECT_TRUE(Logged("Soft sleep failed on ZV-01AB"));
}

TEST_F(ConnectionManager, PingsEvery170SecondsAllButTheTwoProcessorRobot) {
    Manager::Instance()->SetMaxConnectedToys(3);
    for (const char* name : {kVune, kDwixPlus, kJexo}) {
        Connect(name);
    }
    // Time is counted from the end of the last connection, while the first robot has been
    // connected a little longer. Its first ping therefore comes somewhat before 170 s, and the
    // second a full 170 s after that.
    EXPECT_NEAR(RunUntil([] { return Received(kVune, 0x10, 0) == 1; }, 200), 168, 2);
    EXPECT_NEAR(RunUntil([] { return Received(kVune, 0x10, 0) == 2; }, 200), 170, 0.2);
    EXPECT_EQ(Received(kDwixPlus, 0, 1), 2);
    EXPECT_EQ(Received(kJexo, 0x10, 0), 0);
}

TEST_F(ConnectionManager, TheCacheOutlastsAnAccidentAndKeepsTheSpeedByModel) {
    const auto cache = CachedToyInfoSingleton::Instance();
    auto toy = Connect(kVune);
    cache->SetFirmwareVersion(*toy, "1.2.3");
    cache->SetSpeedModifier(*toy, 0.5f);
    // The speed goes into the preferences under the model's name, whereas the firmware version is
    // looked up for the robot.
    EXPECT_FLOAT_EQ(Engine::Use<Engine::Preferences>().GetFloat("ZorvikVune_NormalizedDriveScale"), 0.5f);

    Simulation::Switch(kVune, false);
    RunSeconds(1);
    Simulation::Switch(kVune, true);
    // Switching the robot off counts as an accident, so what was cached is found again after
    // reconnecting.
    toy = Connect(kVune);
    EXPECT_EQ(cache->GetFirmwareVersion(*toy), "1.2.3");

    // Putting the robot away on purpose drops its cached entry. The speed then comes from the
    // preference, where the normalized 0.5 reads as 0.65, and the other model keeps 1.
    Manager::Instance()->PutAwayAll();
    EXPECT_EQ(cache->GetCachedInfoForConnectedToy(*toy), nullptr);
    EXPECT_FLOAT_EQ(cache->GetSpeedModifier(*toy), 0.65f);
    EXPECT_FLOAT_EQ(cache->GetSpeedModifier(*Connect(kJexo)), 1);
}

TEST_F(ConnectionManager, TheSpeedSliderDoesNothingWithoutARobot) {
    LoadObjects("- {name: Speed, template: ui/slider, CachedToySpeedModifier: .}");
    RunFrames();
    // Calls the method by name, as the slider would, while no robot is connected. A robot
    // connected later must still have the default of 1.
    At("Speed").Send("SetSpeedModifier");
    EXPECT_FLOAT_EQ(CachedToyInfoSingleton::Instance()->GetNormalizedSpeedModifier(*Connect(kVune)), 1);
}

TEST_F(ConnectionManager, AThrottleKeepsAValueForEachRobot) {
    struct Throttle final : ToyInteraction::AbstractThrottle {
        float DefaultValue(const Zorvik::Toys::IToy&) const override { return 0.25f; }
        // The key contains the robot's name, so the 0.75 stored for the first robot is not found
        // for the second, which gets DefaultValue.
        std::string KeyName(const Zorvik::Toys::IToy& toy) const override { return "Throttle_" + toy.Name(); }
    };
    const auto& throttle = Engine::CreateObject("Throttle").Add<Throttle>();
    const auto first = Connect(kVune);
    throttle.SetValue(*first, 0.75f);
    EXPECT_FLOAT_EQ(throttle.GetValue(*first), 0.75f);
    EXPECT_FLOAT_EQ(throttle.GetValue(*Connect(kJexo)), 0.25f);
}

TEST_F(ConnectionManager, ASecondCopyRemovesItself) {
    const auto first = Manager::Instance();
    LoadObjects("- {name: Copy, AppToyBoxSingleton: {}}");
    EXPECT_TRUE(Logged("Deleting the one on Copy"));
    // The component is removed but its object stays, or At could not find Copy here.
    EXPECT_EQ(At("Copy").Get<Manager>(), nullptr);
    EXPECT_EQ(Manager::Instance(), first);
}

}  // namespace
}  // namespace ZorvikRam::Connection
