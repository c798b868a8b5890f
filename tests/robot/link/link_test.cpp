// The kit on the real bridge and library, among the simulated robots.

#include <thread>

#include "engine/device/device.h"
#include "native/simulation/simulation.h"
#include "robot/commands/v1/zorvik.h"
#include "robot/link/bluetooth_status_provider.h"
#include "robot/link/bridge/bridge_proxy.h"
#include "robot/link/bridge/main_thread_event_queue.h"
#include "robot/link/bridge/native_bridge.h"
#include "robot/link/debug/dlog.h"
#include "robot/link/toys/toy_box.h"
#include "robot/link/utilities/zorvik_utilities.h"
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/led_control.h"
#include "robot/models/controls/sensor_control.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik;
using namespace Zorvik::Controls;
using namespace Zorvik::Toys;
using Bridge::MainThreadEventQueue;
using testing::ElementsAre;
namespace DLog = Debug::DLog;

// Collects the toy box's events as words in the order they arrive, so that a test can compare a
// whole connection with a short list. Time moves only in RunUntil or when a test steps the
// simulation itself, unless the simulation's clock has been given its own thread.
class Link : public Testing::WorldTest, public Engine::Tracked {
protected:
    Link() {
        // The simulation is shared by the tests, so faults and switched-off robots are cleared
        // before anything is looked for.
        Simulation::Reset();
        Note(box.ToyReady, "ready");
        Note(box.ToyCorrupt, "corrupt");
        Note(box.ToyFailedToConnect, "failed");
        Note(box.ToyFailedToConnectInCharger, "in charger");
        // One event covers both endings of a connection. Its flag decides the word.
        box.ToyPutAway.Subscribe(this, [this](auto& args) { events.push_back(args.Accidental ? "lost" : "put away"); });
    }

    // The log level outlives the test, and some tests here raise it.
    ~Link() override { DLog::SetMinLogLevel(DLog::LogLevel::Off); }

    template <class Event>
    void Note(Event& event, const char* name) {
        event.Subscribe(this, [this, name] { events.push_back(name); });
    }

    // Runs frames until the condition holds, and gives up after 20,000 so that a robot that never
    // answers fails the test instead of hanging it. The condition is tested before the first
    // frame, so one that already holds costs no time.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) {
            // With its own thread the clock moves by itself, so the loop waits a real millisecond
            // a frame. Stepping here as well would advance the simulation from two threads.
            if (clockHasItsOwnThread) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                Simulation::Step(Engine::Time::kFrameSeconds);
            }
            // What the library reports waits in the main thread's queue until a frame runs, so the
            // frame comes after the step.
            RunFrames();
        }
        // Asked once more, because the loop may have ended by its count. A condition is therefore
        // called again after it has held, and must not change anything.
        return condition();
    }

    // Runs up to the first event of the attempt.
    ToyPtr Connect(const std::string& name) {
        // For "ZV-01AB" this is "ZV-", which is both the filter and the key of the scan's results.
        const std::string prefix = Utilities::ZorvikUtilities::PrefixFromName(name);
        box.LookForToys(Filters::NamePrefixToyFilter({prefix}), 20);
        EXPECT_TRUE(RunUntil([&] { return !box.DiscoveryInfosByPrefix().at(prefix).empty(); }));
        EXPECT_TRUE(box.ReadyToy(name));
        const ToyPtr toy = box.ToysByName().at(name);
        // Drops what an earlier connection left, such as "ready" and "put away" from a first
        // round. No frame has run since the attempt began, so its own events are still to come.
        events.clear();
        EXPECT_TRUE(RunUntil([&] { return !events.empty(); }));
        return toy;
    }

    // Sets the main light to red at 200 by whichever way the model offers: the older single
    // command if the robot has it, otherwise a map from light bits to brightness.
    static void LightRed(IToy& toy) {
        if (auto* firstGeneration = toy.As<Commands::Zorvik::ISetMainLedCommand>()) {
            firstGeneration->SetMainLed(200, 0, 0);
            return;
        }
        const ToyTypes type = toy.ToyType();
        // The bit for red differs by model, and the two bits above it are set to 0. From 0x2 these
        // are 0x4 and 0x8, from 0x1000 they are 0x2000 and 0x4000.
        const int red = type == ToyTypes::ZorvikVune ? 0x2 : type == ToyTypes::ZorvikJexo ? 0x1 : 0x1000;
        toy.As<IToyMultiLedControl>()->MultiLedControl().SetLeds({{red, 200}, {red << 1, 0}, {red << 2, 0}});
    }

    // The one instance of the process, so toys left in it would be met by the next test.
    ToyBox& box = ToyBox::Instance();
    std::vector<std::string> events;
    float gravity = 0;
    // Set together with Simulation::StartClock, since RunUntil has no other way to know who moves
    // the time.
    bool clockHasItsOwnThread = false;
};

class EachModel : public Link, public testing::WithParamInterface<const char*> {};

TEST_P(EachModel, IsFoundConnectedDrivenLitStreamedFromAndPutAwayTwice) {
    // Takes a new snapshot at each call, so a waiting condition sees the robot change.
    const auto robot = [] { return Simulation::Snapshot(GetParam()); };
    // The second round shows that a robot put away can be found and connected again. Its other
    // heading cannot be satisfied by what the first round left.
    for (const short heading : {90, 200}) {
        const ToyPtr toy = Connect(GetParam());
        ASSERT_THAT(events, ElementsAre("ready"));

        // Without this the second round would pass on the first round's value before any new
        // sample came.
        gravity = 0;
        toy->As<IToySensorControl>()->SensorControl().SensorDataAccelerationHandler.Subscribe(
            this, [this](auto& sample) { gravity = std::hypot(sample.X, sample.Y, sample.Z); });
        // The length of the acceleration vector does not depend on how the robot lies. At rest it
        // is about 1, so 0.05 leaves room for noise.
        EXPECT_TRUE(RunUntil([&] { return std::abs(gravity - 1) < 0.05f; }));

        LightRed(*toy);
        toy->As<IToyDriveControl>()->DriveControl().RollStart(heading, 120);
        // The heading is compared within one degree, the speed exactly.
        EXPECT_TRUE(RunUntil([&] { return robot().speed == 120 && std::abs(robot().heading - heading) < 1; }));
        EXPECT_EQ(robot().light, (Simulation::Rgb{200, 0, 0}));

        box.PutAwayToy(*toy);
        // The toy leaves the box only when the disconnection has been reported, not when it is
        // asked for.
        ASSERT_TRUE(RunUntil([&] { return box.Toys().empty(); }));
        EXPECT_THAT(events, ElementsAre("ready", "put away"));
        EXPECT_EQ(robot().link, Simulation::LinkState::Disconnected);
    }
}

// Each name becomes a test of its own, and each has a different prefix.
INSTANTIATE_TEST_SUITE_P(Link, EachModel, testing::Values("ZV-01AB", "ZJ-4F2A", "JX-9C3D", "DX-77C0", "ZORVIK-RGB"));

TEST_F(Link, EachWayOfFailingHasItsOwnEvent) {
    const std::pair<const char*, const char*> cases[] = {
        {"connect-fails", "failed"}, {"corrupt", "corrupt"}, {"in-charger", "in charger"}};
    for (const auto& [fault, event] : cases) {
        Simulation::SetFault("ZV-01AB", fault);
        Connect("ZV-01AB");
        EXPECT_THAT(events, ElementsAre(event));
        // Both sides are cleared between cases: the box of the toy that failed, the simulation of
        // the fault, which would otherwise also spoil the plain connection after the loop.
        box.Reset();
        Simulation::Reset();
    }
    Connect("ZV-01AB");
    // The robot vanishes without being put away, so a second event, "lost", follows "ready".
    Simulation::Switch("ZV-01AB", false);
    RunUntil([&] { return events.size() > 1; });
    EXPECT_THAT(events, ElementsAre("ready", "lost"));
}

TEST_F(Link, BluetoothStatusIsAnsweredOncePerRequestAndNotWhileStopped) {
    std::vector<BluetoothStatusEventArgs::BluetoothStatusValue> answers;
    BluetoothStatusProvider::OnBluetoothStatusUpdated.Subscribe(
        this, [&](auto& args) { answers.push_back(args.BluetoothStatus); });
    // While the bridge is stopped a status request must stay unanswered and a command must return
    // -1. The single answer expected at the end covers the first of these.
    Bridge::BridgeProxy::FinalizeCoreBridge();
    BluetoothStatusProvider::RequestBluetoothStatus();
    EXPECT_EQ(Bridge::NativeBridge::SendApiCommand(1, 0, 1, {}, 255), -1);

    Bridge::BridgeProxy::InitializeCoreBridge();
    Simulation::SetBluetooth(Simulation::Bluetooth::Off);
    BluetoothStatusProvider::RequestBluetoothStatus();
    Simulation::Step(1);
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(BluetoothStatusEventArgs::BluetoothStatusValue::Off));
}

TEST_F(Link, TheBridgeSendsOnlyWhileStartedAndCopiesWhatComesBack) {
    DLog::SetMinLogLevel(DLog::LogLevel::LowLevel);
    // Switching the library's logs off while the bridge runs is sent at once. Switching them on
    // while it is stopped must not be sent, which the two checks on the log tell apart.
    DLog::SetSdkLoggingEnabled(false);
    Bridge::BridgeProxy::FinalizeCoreBridge();
    DLog::SetSdkLoggingEnabled(true);
    Bridge::BridgeProxy::InitializeCoreBridge();
    BluetoothStatusProvider::RequestBluetoothStatus();
    Simulation::Step(1);
    RunFrames();
    EXPECT_TRUE(Logged("Sending sistr: b:setlogs(disable=1;)"));
    EXPECT_FALSE(Logged("b:setlogs(enable=1;)"));
    EXPECT_TRUE(Logged("Received sistr: b:getbthstate(state=on;)"));

    using Reply = std::pair<std::size_t, std::uint32_t>;  // The bytes copied, and the length reported.
    std::vector<Reply> replies;
    Bridge::NativeBridge::ReceivedApiResponse.Subscribe(
        this, [&replies](auto& reply) { replies.emplace_back(reply.Data.size(), reply.DataLength); });
    const std::uint8_t bytes[] = {1, 2, 3};
    // A null pointer with length 5 copies nothing but still reports 5. A length of 0 copies
    // nothing although there are bytes.
    Bridge::NativeBridge::ApiResponseReceived(1, 0x13, 0x0D, nullptr, 5, 0);
    Bridge::NativeBridge::ApiResponseReceived(1, 0x13, 0x0D, bytes, 0, 0);
    Bridge::NativeBridge::ApiResponseReceived(1, 0x13, 0x0D, bytes, 3, 0);
    // The callbacks only queue their replies. Listeners hear them when a frame runs.
    EXPECT_TRUE(replies.empty());
    RunFrames();
    EXPECT_THAT(replies, ElementsAre(Reply(0, 5), Reply(0, 0), Reply(3, 3)));
}

// Pieces of 1,000 characters, so that none of them ends inside one.
TEST_F(Link, TheSdkLogCutsALongLineBetweenCharacters) {
    DLog::SetMinLogLevel(DLog::LogLevel::Verbose);
    std::string wide;
    // Each character takes two bytes, so counting bytes and counting characters give different
    // cuts.
    for (int i = 0; i < 1500; ++i) {
        wide += "é";
    }
    log.clear();
    DLog::Verbose("{}", wide);
    // A time of day and a tag, 20 characters, begin the line.
    ASSERT_EQ(log.size(), 2u);
    // The first 8 characters are the time, which varies. The remaining 12 of the 20 are the tag,
    // which leaves 1,000 - 20 = 980 characters of text, or 1,960 bytes.
    EXPECT_EQ(log[0].substr(8), " [QDL:VERB] " + wide.substr(0, 980 * 2));
    EXPECT_EQ(log[1], wide.substr(980 * 2) + "\n");
}

TEST_F(Link, TheLibraryReadsDiscoveryStringsButOnAndroidTheSignalIsTheLastField) {
    using Engine::Platform;
    namespace NativeBridge = Bridge::NativeBridge;
    // A last field that is not a number, or a string with no signal field, gives -128, the lowest
    // value of a signed byte.
    const std::tuple<Platform, const char*, int> signals[] = {
        {Platform::Android, "ZV-1/12-34/-67", -67},
        {Platform::Android, "ZV-1/12-34/loud", -128},
        {Platform::Editor, "ZV-1/12-34/-67", -67},
        {Platform::Editor, "ZV-1", -128},
    };
    for (const auto& [platform, ds, signal] : signals) {
        Engine::Use<Engine::Device>().Profile().platform = platform;
        EXPECT_EQ(NativeBridge::RssiFromDiscoveryString(ds), signal) << ds;
    }
    EXPECT_EQ(NativeBridge::NameFromDiscoveryString("ZV-1/12-34/-67"), "ZV-1");
    EXPECT_EQ(NativeBridge::IdentifierFromDiscoveryString("ZV-1/12-34/-67"), "12-34");
    // A string without separators gives no name at all, not the whole string.
    EXPECT_EQ(NativeBridge::NameFromDiscoveryString("ZV-1"), "");
}

TEST_F(Link, TheQueueIsMadeOnceAndItsEndStopsTheBridge) {
    MainThreadEventQueue& queue = MainThreadEventQueue::Instance();
    EXPECT_EQ(&MainThreadEventQueue::Instance(), &queue);
    int exits = 0;
    queue.AppExiting.Subscribe(this, [&exits] { ++exits; });
    // Destroying the owner takes effect in the next frame, which raises AppExiting once and stops
    // the bridge, so that the command below returns -1.
    queue.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Bridge::NativeBridge::SendApiCommand(1, 0, 1, {}, 255), -1);

    // Asking again after the end makes a working queue, and the old listener's count stays at 1.
    MainThreadEventQueue::Instance();
    MainThreadEventQueue::Enqueue([this] { events.push_back("ran"); });
    RunFrames();
    EXPECT_THAT(events, ElementsAre("ran"));
    EXPECT_EQ(exits, 1);
}

TEST_F(Link, TheQueueRunsLateEntriesInTheSameFrameAndThoseBehindAFailureInTheNext) {
    // The inner entry is added while the queue is being emptied. It lands behind "second", which
    // was already waiting, and still runs in this frame.
    MainThreadEventQueue::Enqueue([this] { MainThreadEventQueue::Enqueue([this] { events.push_back("late"); }); });
    MainThreadEventQueue::Enqueue([this] { events.push_back("second"); });
    RunFrames();
    EXPECT_THAT(events, ElementsAre("second", "late"));

    MainThreadEventQueue::Enqueue([] { throw std::runtime_error("failure"); });
    MainThreadEventQueue::Enqueue([this] { events.push_back("behind"); });
    RunFrames();
    // Takes the exception out of the record as it counts it. "behind" has not run yet, so there
    // are still two events.
    EXPECT_EQ(std::exchange(exceptions, {}).size(), 1u);
    EXPECT_EQ(events.size(), 2u);
    RunFrames();
    EXPECT_EQ(events.back(), "behind");
}

TEST_F(Link, QuittingStopsTheLibraryAndLateCallbacksAreDropped) {
    Connect("ZV-01AB");
    world.Quit();
    EXPECT_EQ(Simulation::Snapshot("ZV-01AB").link, Simulation::LinkState::Disconnected);

    auto payload = std::make_shared<int>();
    MainThreadEventQueue::Enqueue([payload] {});
    // A queue that kept the callback would hold a second reference to the payload. A count of 1
    // means the callback was destroyed.
    EXPECT_EQ(payload.use_count(), 1);
}

// The handler runs under the queue's lock, for which the library's thread is by then waiting with the next sample.
TEST_F(Link, ThreadedRestartInsideAHandlerWhileRobotsStream) {
    clockHasItsOwnThread = true;
    Simulation::StartClock();
    for (int round = 0; round < 2; ++round) {
        int samples = 0;
        for (const char* name : {"ZV-01AB", "DX-77C0"}) {
            auto& sensors = Connect(name)->As<IToySensorControl>()->SensorControl();
            sensors.SensorDataGyroscopeHandler.Subscribe(this, [&] {
                // Samples count only once both robots are in the box and the second attempt has
                // had an event, since Connect clears the list. Equality with 10 lets the restart
                // happen once a round.
                if (box.Toys().size() == 2 && !events.empty() && ++samples == 10) {
                    // Long enough for the clock's thread to bring another sample and block on the
                    // queue, so that stopping the bridge meets a waiting thread.
                    std::this_thread::sleep_for(std::chrono::milliseconds(60));
                    Bridge::BridgeProxy::FinalizeCoreBridge();
                    box.Reset();
                    Bridge::BridgeProxy::InitializeCoreBridge();
                }
            });
        }
        // Only the Reset in the handler empties the box. Waiting for it also keeps the round's
        // counter, which the handlers hold by reference, alive until they are done.
        EXPECT_TRUE(RunUntil([&] { return box.Toys().empty(); }));
    }
    Simulation::StopClock();
}

}  // namespace
