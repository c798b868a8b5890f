#include "robot/link/toys/toy_box.h"

#include <random>

#include "robot/commands/v2/power.h"
#include "tests/robot/link/fake_bridge.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik::Toys;
using Filters::NamePrefixToyFilter;
using testing::ElementsAre;

class Registry : public Testing::WorldTest {
protected:
    // Null if the registry refuses.
    ToyPtr FindAndReady(const std::string& name, const std::string& prefix = "ZV-") {
        box.LookForToys(NamePrefixToyFilter({prefix}), 20);
        bridge->Report(0, "b:toyfound(ds=" + name + ";)");
        bridge->Sent();
        return box.ReadyToy(name) ? box.ToysByName().at(name) : nullptr;
    }

    std::shared_ptr<Testing::FakeBridge> bridge = std::make_shared<Testing::FakeBridge>();
    ToyBox box{bridge};
};

TEST_F(Registry, EachKindOfScanIsStartedOnce) {
    box.LookForToys(NamePrefixToyFilter({"ZV-", "ZORVIK-", "DX-"}), 12.5f);
    EXPECT_EQ(bridge->Sent(),
              "0 b:settoyfilter(name=prefix;prefixes=ZV-,ZORVIK-,DX-;) | 0 b:lookfortoys(timeout=12.5;) | "
              "1 b:btscanstart(timeout=12.5;)");

    box.LookForToys(NamePrefixToyFilter({"ZV-", "ZV-"}), 20);
    EXPECT_EQ(bridge->Sent(), "");
    EXPECT_TRUE(Logged("already looking for toys with prefix ZV-"));
}

TEST_F(Registry, ARobotThatCannotBeMadeIsRefusedAndLeavesNoNativeObject) {
    EXPECT_FALSE(FindAndReady("AB-1234", "AB-"));
    EXPECT_THAT(bridge->destroyed, ElementsAre(1));

    bridge->canCreate = false;
    EXPECT_FALSE(FindAndReady("ZV-1"));
    EXPECT_EQ(bridge->Sent(), "");
}

TEST_F(Registry, TheLateEndOfAFailedAttemptSparesTheRetry) {
    const ToyPtr failed = FindAndReady("ZV-1");
    EXPECT_EQ(bridge->Sent(), "0 b:stoplookfortoys() | 1 b:connecttoyds(ds=ZV-1;)");
    bridge->Report(1, "b:toychangedstate(state=3;)");
    const ToyPtr retry = FindAndReady("ZV-1");

    bridge->Report(1, "b:toychangedstate(state=0;)");
    EXPECT_THAT(box.Toys(), ElementsAre(retry));
    EXPECT_EQ(failed->NativeToy(), 0);
}

TEST_F(Registry, ResetFreesReplacedRobotsTooAndTheyRefuseCommands) {
    const ToyPtr replaced = FindAndReady("ZV-1");
    FindAndReady("ZV-1");
    box.Reset();
    EXPECT_THAT(bridge->destroyed, ElementsAre(1, 2));

    bridge->Sent();
    replaced->As<Zorvik::Commands::Power::IWakeCommand>()->Wake();
    EXPECT_EQ(bridge->Sent(), "");
    EXPECT_TRUE(Logged("null native toy"));
}

TEST_F(Registry, ARobotOutlivesTheReplyWhoseListenerDropsIt) {
    IToy& toy = *FindAndReady("ZV-1");
    std::string name;
    auto& event = toy.As<Zorvik::Commands::Power::IWakeResponse>()->WakeResponseHandler;
    event.Subscribe(&box, [this] { box.Reset(); });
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
    std::minstd_rand random(1);
    FindAndReady("ZV-1");
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 2 == 0 ? "" : "b:" + pieces[1 + random() % 3] + "(";
        for (auto count = random() % 6; count > 0; --count) {
            text += pieces[random() % pieces.size()];
        }
        EXPECT_NO_THROW(bridge->Report(i % 3, i % 2 == 0 ? text : text + ")")) << text;
    }
}

}  // namespace
