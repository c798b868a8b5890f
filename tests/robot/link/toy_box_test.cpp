/*
 * Drives a toy box of its own through the fake bridge, with neither library nor simulation. A test
 * reports a control string as the library would, then compares what the box sent, which events it
 * raised, what it logged and which native objects it destroyed. Reports act before the call
 * returns, so no frames are run. Handles are handed out from 1 in order of creation, and the
 * expected texts depend on that order.
 */
#include "robot/link/toys/toy_box.h"

#include <random>

#include "robot/commands/v2/power.h"
#include "robot/link/debug/dlog.h"
#include "tests/robot/link/fake_bridge.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik::Toys;
using Filters::NamePrefixToyFilter;
using testing::ElementsAre;
namespace DLog = Zorvik::Debug::DLog;

class Registry : public Testing::WorldTest {
protected:
    ~Registry() override { DLog::SetMinLogLevel(DLog::LogLevel::Off); }

    // Null if the registry refuses.
    ToyPtr FindAndReady(const std::string& name, const std::string& prefix = "ZV-") {
        // A robot can be readied only after a scan for its prefix has reported it, so the helper
        // goes through both steps.
        box.LookForToys(NamePrefixToyFilter({prefix}), 20);
        bridge->Report(0, "b:toyfound(ds=" + name + ";)");
        // Discards the scan's own commands, so that the next Sent begins with what ReadyToy
        // causes.
        bridge->Sent();
        return box.ReadyToy(name) ? box.ToysByName().at(name) : nullptr;
    }

    // Writes down each event of the registry as a word, and the registry's own log lines too.
    void Listen() {
        // Several tests look for the registry's low-level lines, which would otherwise be dropped.
        DLog::SetMinLogLevel(DLog::LogLevel::LowLevel);
        Note(box.ToyReady, "ready");
        Note(box.ToyCorrupt, "corrupt");
        Note(box.ToyFailedToConnect, "failed");
        Note(box.ToyFailedToConnectInCharger, "in charger");
        box.ToyPutAway.Subscribe(&box, [this](auto& args) { events.push_back(args.Accidental ? "lost" : "put away"); });
    }

    template <class Event>
    void Note(Event& event, const char* word) {
        event.Subscribe(&box, [this, word] { events.push_back(word); });
    }

    // The events since the last call.
    std::string Taken() { return fmt::format("{}", fmt::join(std::exchange(events, {}), " ")); }

    void ReportState(Zorvik::NativeHandle toy, std::string_view state) {
        bridge->Report(toy, fmt::format("b:toychangedstate(state={};)", state));
    }

    // Declared before the box, which is constructed from it.
    std::shared_ptr<Testing::FakeBridge> bridge = Testing::FakeBridge::Make();
    ToyBox box{bridge};
    std::vector<std::string> events;
};

TEST_F(Registry, EachKindOfScanIsStartedOnce) {
    box.LookForToys(NamePrefixToyFilter({"ZV-", "ZORVIK-", "DX-"}), 12.5f);
    // One filter names all the prefixes, but ZORVIK- is also scanned for by a second kind of scan,
    // which needs a native object. That object takes handle 1, while the rest goes to handle 0.
    EXPECT_EQ(bridge->Sent(),
              "0 b:settoyfilter(name=prefix;prefixes=ZV-,ZORVIK-,DX-;) | 0 b:lookfortoys(timeout=12.5;) | "
              "1 b:btscanstart(timeout=12.5;)");

    // The prefix is already being looked for, so nothing is sent, even though it is given twice.
    box.LookForToys(NamePrefixToyFilter({"ZV-", "ZV-"}), 20);
    EXPECT_EQ(bridge->Sent(), "");
    EXPECT_TRUE(Logged("already looking for toys with prefix ZV-"));

    box.LookForToys(Filters::AnythingToyFilter(), 20);
    // Changing the filter alone sends the filter and starts no new scan.
    box.SetFilter(Filters::ProximityToyFilter(-60));
    EXPECT_EQ(bridge->Sent(),
              "0 b:settoyfilter(name=any;) | 0 b:lookfortoys(timeout=20;) | "
              "0 b:settoyfilter(name=proximity;threshold=-60;)");
    // A filter without prefixes leaves no lists to sort finds into.
    EXPECT_TRUE(box.DiscoveryInfosByPrefix().empty());
}

TEST_F(Registry, ScanReportsAreListedEachTimeButOnlyForThePrefixesLookedFor) {
    std::vector<std::pair<std::string, int>> found;
    box.ToyFound.Subscribe(&box, [&found](auto& args) { found.emplace_back(args.ToyName, args.Rssi); });
    box.LookForToys(NamePrefixToyFilter({"ZV-", "ZORVIK-"}), 20);
    // The last three reports must add nothing: a prefix nobody looked for, a report without ds,
    // and one whose ds is empty.
    for (const char* report : {"b:toyfound(ds=ZV-1;)", "b:toyfound(ds=ZV-1;)", "b:btscanfound(ds=ZORVIK-RGB;)",
                               "b:toyfound(ds=DX-1;)", "b:toyfound(name=ZV-2;)", "b:toyfound(ds=;)"}) {
        bridge->Report(0, report);
    }
    // The repeated report is listed twice. The signal of -60 is the fake bridge's fixed answer,
    // and a find of the other scan carries 0.
    EXPECT_THAT(found, ElementsAre(std::pair("ZV-1", -60), std::pair("ZV-1", -60), std::pair("ZORVIK-RGB", 0)));
    EXPECT_EQ(box.DiscoveryInfosByPrefix().at("ZV-").size(), 2u);
    EXPECT_TRUE(Logged("Toy DX-1 was reported as found after search was stopped"));
    EXPECT_TRUE(Logged("Received discovery sistr with incorrect formatting: "));

    EXPECT_FALSE(box.ReadyToy("JX-1"));
    EXPECT_TRUE(Logged("No discovery infos have been found for toy prefix JX-"));
    log.clear();
    // The prefix is matched whatever its case, so its list is found, but the name itself must
    // match exactly. This refusal writes no log line.
    EXPECT_FALSE(box.ReadyToy("zv-1"));
    EXPECT_TRUE(log.empty());

    bridge->Sent();
    ASSERT_TRUE(box.ReadyToy("ZORVIK-RGB"));
    // Readying a robot of the second kind of scan destroys that scan's object, handle 1, and the
    // robot gets handle 2. The finds under its prefix are dropped, those under ZV- stay.
    EXPECT_THAT(bridge->destroyed, ElementsAre(1));
    EXPECT_THAT(bridge->Sent(), testing::EndsWith("2 b:connecttoyds(ds=ZORVIK-RGB;)"));
    EXPECT_FALSE(box.DiscoveryInfosByPrefix().contains("ZORVIK-"));
    EXPECT_TRUE(box.DiscoveryInfosByPrefix().contains("ZV-"));
}

TEST_F(Registry, PairedNamesAreSplitAtCommas) {
    std::vector<std::vector<std::string>> lists;
    box.ToysPairedReceived.Subscribe(&box, [&lists](auto& args) { lists.push_back(args.PairedToyNames); });
    box.GetPairedClassicDevices();
    EXPECT_EQ(bridge->Sent(), "0 b:getpairedclassic()");
    for (const char* answer : {"b:getpairedclassic(commaseparatednames=ZORVIK-A,ZORVIK-B;)",
                               "b:getpairedclassic(commaseparatednames=;)", "b:getpairedclassic()"}) {
        bridge->Report(0, answer);
    }
    // An empty value is split into one empty name, while a missing value gives an empty list.
    EXPECT_THAT(lists, ElementsAre(ElementsAre("ZORVIK-A", "ZORVIK-B"), ElementsAre(""), testing::IsEmpty()));
    EXPECT_TRUE(Logged("[ToyBox] HandleGetPairedToys ZORVIK-A,ZORVIK-B"));
}

TEST_F(Registry, EachStateReportActsAsItsNumberSays) {
    Listen();
    const ToyPtr toy = FindAndReady("ZV-1");
    // The pairs run in this order on one robot. States 1, 4 and 12 raise no event, and 0 comes
    // last because it takes the robot out of the registry.
    const std::pair<int, const char*> reports[] = {{1, ""},        {2, "ready"},      {3, "failed"}, {4, ""},
                                                   {5, "corrupt"}, {6, "in charger"}, {12, ""},      {0, "lost"}};
    for (const auto& [state, event] : reports) {
        ReportState(1, std::to_string(state));
        // The robot takes on the number itself, even where no event belongs to it.
        EXPECT_EQ(static_cast<int>(toy->State()), state);
        EXPECT_EQ(Taken(), event) << state;
    }
    EXPECT_TRUE(box.Toys().empty());
    // The native object is destroyed once, and the robot a test still holds is left with handle 0.
    EXPECT_EQ(toy->NativeToy(), 0);
    EXPECT_THAT(bridge->destroyed, ElementsAre(1));
    EXPECT_TRUE(Logged("HandleToyChangedState ZV-1's state changed to 0"));
}

TEST_F(Registry, OnlyTheLossOfAReadyRobotThatWasNotPutAwayIsAnAccident) {
    Listen();
    const ToyPtr putAway = FindAndReady("ZV-1");
    ReportState(1, "2");
    bridge->Sent();
    // Putting away only asks for the disconnection. The event waits for state 0.
    box.PutAwayToy(*putAway);
    EXPECT_EQ(bridge->Sent(), "1 b:disconnecttoy()");
    ReportState(1, "0");
    EXPECT_EQ(Taken(), "ready put away");

    // With nobody listening for ToyReady, the registry itself disconnects a robot that becomes
    // ready, so its end counts as intended.
    box.ToyReady.Clear();
    const ToyPtr unheard = FindAndReady("ZV-2");
    ReportState(2, "2");
    EXPECT_TRUE(Logged("Toy connected, but there are no listeners to ToyReady."));
    EXPECT_TRUE(unheard->IntentionalDisconnect());
    ReportState(2, "0");
    EXPECT_EQ(Taken(), "put away");
}

TEST_F(Registry, AStateReportWithoutANumberOrARobotChangesNothing) {
    Listen();
    const ToyPtr toy = FindAndReady("ZV-1");
    // Four reports that must be ignored: no state, a state that is not a number, and two for
    // handle 7, which belongs to no robot. Each leaves its reason in the log.
    bridge->Report(1, "b:toychangedstate()");
    ReportState(1, "abc");
    ReportState(7, "2");
    ReportState(7, "12");
    EXPECT_EQ(toy->State(), ToyStates::Disconnected);
    EXPECT_EQ(Taken(), "");
    EXPECT_TRUE(Logged("sistr did not have state data"));
    EXPECT_TRUE(Logged("error parsing sistr state"));
    EXPECT_TRUE(Logged("unknown toy's state changed to 2"));
    EXPECT_TRUE(Logged("Received state change Connected for untracked toy"));
    // A state without a name is logged as its number, where 2 is logged as Connected.
    EXPECT_TRUE(Logged("Received state change 12 for untracked toy"));
}

TEST_F(Registry, ARobotThatCannotBeMadeIsRefusedAndLeavesNoNativeObject) {
    // The scan accepts any prefix, so the failure comes later: the native object exists before the
    // model proves unknown, and has to be destroyed again.
    EXPECT_FALSE(FindAndReady("AB-1234", "AB-"));
    EXPECT_THAT(bridge->destroyed, ElementsAre(1));

    bridge->canCreate = false;
    EXPECT_FALSE(FindAndReady("ZV-1"));
    // When no native object can be made, ReadyToy sends nothing, not even the command that stops
    // the scan.
    EXPECT_EQ(bridge->Sent(), "");
}

TEST_F(Registry, TheLateEndOfAFailedAttemptSparesTheRetry) {
    const ToyPtr failed = FindAndReady("ZV-1");
    EXPECT_EQ(bridge->Sent(), "0 b:stoplookfortoys() | 1 b:connecttoyds(ds=ZV-1;)");
    bridge->Report(1, "b:toychangedstate(state=3;)");
    // The retry has the same name but a new handle, 2, so from here on only the handle tells the
    // two apart.
    const ToyPtr retry = FindAndReady("ZV-1");

    // State 0 for handle 1 ends the failed robot alone. Removing by name would have taken the
    // retry.
    bridge->Report(1, "b:toychangedstate(state=0;)");
    EXPECT_THAT(box.Toys(), ElementsAre(retry));
    EXPECT_EQ(failed->NativeToy(), 0);
}

TEST_F(Registry, ResetFreesReplacedRobotsTooAndTheyRefuseCommands) {
    const ToyPtr replaced = FindAndReady("ZV-1");
    // The second robot takes the first one's place under its name, but the first native object is
    // not freed until the reset.
    FindAndReady("ZV-1");
    box.Reset();
    EXPECT_THAT(bridge->destroyed, ElementsAre(1, 2));

    bridge->Sent();
    // The pointer held here keeps the robot alive after its native object is gone. The command is
    // logged and not sent.
    replaced->As<Zorvik::Commands::Power::IWakeCommand>()->Wake();
    EXPECT_EQ(bridge->Sent(), "");
    EXPECT_TRUE(Logged("null native toy"));
}

TEST_F(Registry, ARobotOutlivesTheReplyWhoseListenerDropsIt) {
    // Keeps a reference and no shared pointer, so that the registry's hold on the robot is the
    // lasting one and the reset in the listener gives it up.
    IToy& toy = *FindAndReady("ZV-1");
    std::string name;
    auto& event = toy.As<Zorvik::Commands::Power::IWakeResponse>()->WakeResponseHandler;
    event.Subscribe(&box, [this] { box.Reset(); });
    // Runs after the reset. shared_from_this would throw if nothing owned the robot any more, so a
    // name proves that the reply itself keeps it alive.
    event.Subscribe(&box, [&name](IToy& sender) { name = sender.shared_from_this()->Name(); });
    bridge->Reply(toy, 0x13, 0x0D);
    EXPECT_EQ(name, "ZV-1");
}

TEST_F(Registry, AnyTextIsHarmlessAsAControlString) {
    const std::vector<std::string> pieces = {"b:",
                                             "toyfound",
                                             "toychangedstate",
                                             "getpairedclassic",
                                             "(",
                                             ")",
                                             ";",
                                             "=",
                                             "ds=",
                                             "state=",
                                             "commaseparatednames=",
                                             "ZV-1",
                                             ",",
                                             "0",
                                             "2",
                                             "-7",
                                             "99999999999",
                                             "\xFF",
                                             "{}"};
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::minstd_rand random(1);
    FindAndReady("ZV-1");
    for (int i = 0; i < 20000; ++i) {
        // Even rounds are loose pieces, which mostly fail to parse. Odd rounds wrap them as one of
        // the three commands at indexes 1 to 3, to reach the code behind the parser.
        std::string text = i % 2 == 0 ? "" : "b:" + pieces[1 + random() % 3] + "(";
        for (auto count = random() % 6; count > 0; --count) {
            text += pieces[random() % pieces.size()];
        }
        // The handle goes through 0, the robot's 1, and 2, which belongs to nothing. As 2 and 3
        // share no factor, each handle meets both kinds of text.
        EXPECT_NO_THROW(bridge->Report(i % 3, i % 2 == 0 ? text : text + ")")) << text;
    }
}

}  // namespace
