/*
 * Checks what a robot of any model does with replies, failures and commands, using a toy that has
 * one handler and no model features. Both robots listen to the same fake bridge and write to one
 * list, so a reply that reached the wrong robot would show there with its name. The bridge raises
 * its events directly, and no frames are needed.
 */
#include "robot/link/toys/base_toy.h"
#include "tests/robot/link/fake_bridge.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik;
using namespace Zorvik::Toys;
using testing::ElementsAre;

// A robot with nothing of a model's, whose handlers write down what reaches them.
class PlainToy final : public Toy {
public:
    PlainToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle handle, std::vector<std::string>& seen)
        : Toy(std::move(adapter), handle, "ZV-" + std::to_string(handle)) {
        // The only command with a handler. Other replies find none.
        RegisterApiResponseHandler(0x13, 0x0D, std::make_unique<Recorder>(Name(), seen));
    }

    ToyTypes ToyType() const override { return ToyTypes::ZorvikVune; }

private:
    // Keeps the robot's name by value but the list by reference, so the list must outlive the
    // robot.
    class Recorder final : public Api::IApiResponseHandler {
    public:
        Recorder(std::string toy, std::vector<std::string>& seen) : _toy(std::move(toy)), _seen(seen) {}

        void HandleApiReponse(std::span<const std::uint8_t> data, std::uint8_t source) override {
            _seen.push_back(fmt::format("{} reply of {} from {:02X}", _toy, data.size(), source));
        }

        void HandleApiFailure(MrspCodes, std::string_view description, std::uint8_t source) override {
            _seen.push_back(fmt::format("{} {} from {:02X}", _toy, description, source));
        }

    private:
        std::string _toy;
        std::vector<std::string>& _seen;
    };
};

class BaseToy : public Testing::WorldTest {
protected:
    // The bridge and the list come before the robots, which take both in their constructors and
    // are destroyed first.
    std::shared_ptr<Testing::FakeBridge> bridge = Testing::FakeBridge::Make();
    std::vector<std::string> seen;
    PlainToy first{bridge, 1, seen};
    PlainToy second{bridge, 2, seen};
};

TEST_F(BaseToy, EachRobotHearsOnlyItsOwnRepliesAndFailures) {
    log.clear();
    bridge->Reply(second, 0x13, 0x0D, {1, 2, 3});
    // Nothing is registered for 0x0E, so this reply is dropped without a log line, as is the last
    // failure below.
    bridge->Reply(second, 0x13, 0x0E, {1});
    bridge->Fail(first, 0x13, 0x0D, static_cast<MrspCodes>(7), 0x11);
    bridge->Fail(first, 0x13, 0x0D, static_cast<MrspCodes>(8), 0x11);
    // Codes 7 and 8 have descriptions of their own. 200 has none and is passed on as Unknown.
    bridge->Fail(second, 0x13, 0x0D, static_cast<MrspCodes>(200), 0x11);
    bridge->Fail(second, 0x13, 0x0E, static_cast<MrspCodes>(1), 0x11);
    EXPECT_THAT(seen, ElementsAre("ZV-2 reply of 3 from 00", "ZV-1 BadParameterValue from 11", "ZV-1 Busy from 11",
                                  "ZV-2 Unknown from 11"));
    EXPECT_TRUE(log.empty());
}

TEST_F(BaseToy, ARobotBeginsDisconnectedAndRefusesCommandsOnceCleanedUp) {
    EXPECT_EQ(first.State(), ToyStates::Disconnected);
    EXPECT_TRUE(first.IntentionalDisconnect());
    // A command takes one handler. The second registration throws, whatever the handler is.
    EXPECT_THROW(first.RegisterApiResponseHandler(0x13, 0x0D, nullptr), std::logic_error);

    // Sent while the robot still has its handle. The same command after Cleanup is only logged, so
    // it appears once below.
    first.SendApiCommand(0x13, 0x0D, {}, 0xFF);
    first.Cleanup();
    first.SendApiCommand(0x13, 0x0D, {}, 0xFF);
    // Not refused after Cleanup: it goes out with handle 0.
    first.SleepAndDisconnect();
    EXPECT_EQ(bridge->Sent(), "13/0D>FF | 0 b:sleepanddisconnect()");
    EXPECT_TRUE(Logged("Attempted to send an API command to a null native toy."));
}

}  // namespace
