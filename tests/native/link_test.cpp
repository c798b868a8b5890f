/*
 * Checks scanning, queries, connecting, link faults, restarts and junk input through the library's
 * text messages and handles. Tests send with Tell or Connect, step the clock, and compare `sistrs`
 * with the messages they expect, in order. One test instead lets the clock run on its own thread,
 * to restart the library while a callback is blocked.
 */
#include <future>
#include <random>
#include <thread>

#include "tests/native/core_fixture.h"

namespace Testing {
namespace {

using namespace testing;
using LinkTest = CoreTest;

// Builds the exact messages for a run of states: {1, 2} gives "b:toychangedstate(state=1;)" and
// then the same with state=2. Comparing whole lists also catches a state that is extra or out of
// order.
std::vector<std::string> States(std::initializer_list<int> states) {
    std::vector<std::string> texts;
    for (const int state : states) {
        texts.push_back(fmt::format("b:toychangedstate(state={};)", state));
    }
    return texts;
}

TEST_F(LinkTest, ALowEnergyScanRepeatsWhatPassesItsFilterUntilItTimesOut) {
    Tell(0, "b:settoyfilter(name=prefix;prefixes=ZV-,ZORVIK-;)");
    Tell(0, "b:lookfortoys(timeout=2.5;)");
    // Four times the timeout. Ten reports are one each 0.25 seconds for 2.5 seconds; a scan that
    // went on would give about forty.
    Simulation::Step(10);
    EXPECT_THAT(sistrs, AllOf(SizeIs(10), Each(MatchesRegex(R"(b:toyfound\(ds=ZV-01AB/[-0-9a-f]{17}/-48;\))"))));
}

TEST_F(LinkTest, AClassicScanReportsEachRobotOnce) {
    ZCB_Handle scan = 0;
    ZCB_createObject(&scan, 3);
    Tell(scan, "b:btscanstart(timeout=20;)");
    // The scan has 15 of its 20 seconds left, so a single report comes from not repeating and not
    // from the scan's end.
    Simulation::Step(5);
    EXPECT_THAT(sistrs, ElementsAre(StartsWith("b:btscanfound(ds=ZORVIK-RGB/")));
}

TEST_F(LinkTest, AnswersQueries) {
    char* answer = nullptr;
    int32_t length = 0;
    // The id is the part between the slashes. The answer is read by its length and then given back
    // to the library to be freed.
    EXPECT_EQ(ZCB_sendSistr(0, "b:getidds(ds=ZV-1/12-34/-67;)", &answer, &length), 0);
    EXPECT_EQ(std::string(answer, length), "12-34");
    ZCB_freeOutData(answer);

    Tell(0, "b:getpairedclassic()");
    Simulation::Step(0.1);
    // The new set of robots has no ZORVIK-RGB, so the same query now answers without the names
    // argument, even with Bluetooth off.
    Simulation::Reset({{"ZV-1"}});
    Simulation::SetBluetooth(Simulation::Bluetooth::Off);
    Tell(0, "b:getpairedclassic()");
    Tell(0, "b:getbthstate()");
    Simulation::Step(0.1);
    EXPECT_THAT(sistrs, ElementsAre("b:getpairedclassic(commaseparatednames=ZORVIK-RGB;)", "b:getpairedclassic()",
                                    "b:getbthstate(state=off;)"));
}

TEST_F(LinkTest, EachFaultGivesItsOwnStatesAndCanBeHungUpOn) {
    const std::map<std::string, std::vector<std::string>> cases = {
        {"none", States({1, 2})},   {"connect-fails", States({1, 3})}, {"corrupt", States({1, 5})},
        {"no-answer", States({1})}, {"in-charger", States({1, 6})},    {"drops", States({1, 2, 0})},
    };
    for (const auto& [fault, states] : cases) {
        SCOPED_TRACE(fault);
        Simulation::Reset({{.name = "ZV-1", .faults = {fault}}});
        const ZCB_Handle robot = Connect("ZV-1");
        // Long enough for a late change to show: "drops" connects first and then falls to 0, while
        // "no-answer" stays at 1 with no further message.
        Simulation::Step(30);
        // Takes the list and leaves it empty, so that the next check sees only what the hang-up
        // reports.
        EXPECT_EQ(std::exchange(sistrs, {}), states);
        Tell(robot, "b:disconnecttoy()");
        Simulation::Step(1);
        // Hanging up gives 4 and then 0 for a link that never formed or has already dropped, too.
        EXPECT_EQ(sistrs, States({4, 0}));
        EXPECT_EQ(Field("ZV-1", "link"), "disconnected");
    }
}

TEST_F(LinkTest, ALinkDropsWithThePowerOrBluetoothButNotWithSleep) {
    const std::function<void(ZCB_Handle)> endings[] = {
        [](ZCB_Handle) { Simulation::Switch("ZV-01AB", false); },
        [](ZCB_Handle) { Simulation::SetBluetooth(Simulation::Bluetooth::Off); },
        [](ZCB_Handle robot) { EXPECT_EQ(Ask(robot, 0x13, 0x00, {0}).code, 0); },
    };
    for (const auto& end : endings) {
        Simulation::Reset();
        const ZCB_Handle robot = Connect("ZV-01AB");
        // This is the sleep command. A minute later the link must still be up, so the drop seen
        // below comes from the ending alone.
        EXPECT_EQ(Ask(robot, 0x13, 0x01).code, 0);
        Simulation::Step(60);
        EXPECT_EQ(Field("ZV-01AB", "link"), "connected");
        end(robot);
        Simulation::Step(1);
        // Ask clears only `replies`, so this is the whole story since Connect: 1 and 2 from
        // connecting, 0 from the ending.
        EXPECT_EQ(sistrs, States({1, 2, 0}));
    }
}

TEST_F(LinkTest, ARestartDropsLinksButKeepsRobotsAndNeverReusesAHandle) {
    const ZCB_Handle first = Connect("ZV-01AB");
    // Stores a 1 in the robot, which is read back through the second handle at the end to show
    // that the robot outlived the restart.
    Ask(first, 0x12, 0x29, {1});
    ZCB_SDKFinal();
    EXPECT_LT(Tell(0, "b:getbthstate()"), 0);
    Start();
    // The old handle is refused for commands after the restart, yet it can still be destroyed,
    // once.
    EXPECT_LT(ZCB_sendAPICommand(first, 0x12, 0x2A, nullptr, 0, 0xFF), 0);
    EXPECT_EQ(ZCB_destroyToy(first), 0);
    EXPECT_LT(ZCB_destroyToy(first), 0);

    const ZCB_Handle second = Connect("ZV-01AB");
    EXPECT_NE(second, first);
    EXPECT_EQ(Ask(second, 0x12, 0x2A).data, Bytes{1});
}

TEST_F(LinkTest, SurvivesAnyBytesAndAnyText) {
    // The seed is fixed, so a failing round fails again in the next run.
    std::mt19937 random(7);
    // The result is a byte, so a limit may be at most 256, which gives 0 to 255.
    const auto below = [&](size_t limit) { return static_cast<uint8_t>(random() % limit); };
    const uint8_t devices[] = {0x00, 0x02, 0x10, 0x11, 0x12, 0x13, 0x15, 0x16, 0x18, 0x19, 0x1A};
    const uint8_t targets[] = {0x11, 0x12, 0xFF};
    for (int round = 0; round < 40; ++round) {
        Simulation::Reset();
        // Forty rounds over the five default robots give each of them eight.
        const std::string name = Simulation::DefaultRobots()[round % 5].name;
        const ZCB_Handle robot = Connect(name);
        for (int command = 0; command < 2000; ++command) {
            Bytes payload(below(40));
            std::ranges::generate(payload, [&] { return below(256); });
            ZCB_sendAPICommand(robot, devices[below(std::size(devices))], below(0x52), payload.data(),
                               static_cast<uint32_t>(payload.size()), targets[below(3)]);
            std::string text = "b:connecttoyds(ds=ZV-01AB/a/-1;)";
            // Spoils one character of a sound message. It may become a zero, and then c_str() ends
            // the message there.
            text[below(text.size())] = static_cast<char>(below(128));
            Tell(below(4), text);
            Simulation::Step(0.0002);
        }
        // Random payloads can hold floats that are not numbers, and one that reached the robot's
        // motion would show in its position.
        EXPECT_TRUE(std::isfinite(Simulation::Snapshot(name).x));
    }
    EXPECT_LT(ZCB_sendSistr(0, nullptr, nullptr, nullptr), 0);
}

// The app stops the link while it holds the lock that a callback is waiting for.
TEST_F(LinkTest, OnItsOwnThreadItRestartsWhileACallbackIsBlocked) {
    // Both are static because the callback captures nothing and could not reach locals.
    static std::mutex queueLock;
    static std::promise<std::thread::id> blocked;
    const ZCB_Handle robot = Connect("ZV-01AB");
    // Starts a stream with a 25 ms interval. Ask steps only 15 ms, so the messages come later,
    // when the clock runs by itself.
    Ask(robot, 0x18, 0x00, {0, 25, 0, 0, 0, 0xE0, 0});
    ZCB_registerReceivedAPIResponseCallback([](ZCB_Handle, uint8_t, uint8_t, const uint8_t*, uint32_t, uint8_t) {
        blocked.set_value(std::this_thread::get_id());
        const std::lock_guard lock(queueLock);
    });
    {
        const std::lock_guard lock(queueLock);
        Simulation::StartClock();
        // Waits until the callback has been entered on another thread. It cannot pass its lock
        // while this block holds it, so a ZCB_SDKFinal that waited for the callback to return
        // would hang here.
        EXPECT_NE(blocked.get_future().get(), std::this_thread::get_id());
        ZCB_SDKFinal();
        Start();
    }
    // The lock is free by now, which lets the blocked callback finish.
    Simulation::StopClock();
    Connect("ZV-01AB");
    EXPECT_EQ(sistrs, States({1, 2}));
}

}  // namespace
}  // namespace Testing
