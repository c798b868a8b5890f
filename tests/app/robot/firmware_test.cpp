/*
 * Follows firmware from the version check to the updated robot, with images written to disk for
 * simulated robots to be compared with. The first two tests call the validator directly and the
 * fixture notes its answers as text, in the order they arrive. The others load the reconnection
 * queue alone, and then the whole flow, which validates, updates and reconnects several robots.
 * Deploy must come before a check that is to find the image.
 */
#include "app/robot/firmware/firmware_flow_controller.h"
#include "engine/device/files.h"
#include "native/simulation/firmware_image.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune::Firmware {
namespace {

using testing::ElementsAre;
using Zorvik::Toys::ToyTypes;

class FirmwareTest : public Testing::RobotTest {
protected:
    FirmwareTest() {
        Manager::Instance()->SetMaxConnectedToys(4);
        validator.FirmwareVersionReported.Subscribe(&validator,
                                                    [this](const std::string& text) { told.push_back(text); });
        validator.ValidationCompleted.Subscribe(&validator,
                                                [this](bool valid) { told.push_back(valid ? "valid" : "old"); });
        validator.ValidationFailure.Subscribe(&validator, [this] { told.push_back("silent"); });
    }

    // The registration comes first, because the path to write to is then asked for by the same
    // model and target.
    static void Deploy(ToyTypes model, FirmwareTargets target, const Simulation::FirmwareImage& image) {
        using namespace AssetManagement;
        DeployedFirmware::RegisterFirmware(model, target, AssetVersion(image.version.Text()),
                                           image.type + image.target);
        Engine::WriteFile(*DeployedFirmware::GetAbsolutePath(model, target), image.Encode());
    }

    // Old answers are cleared first, so told holds just what came since the last call.
    void Validate(const Zorvik::Toys::ToyPtr& toy) {
        told.clear();
        validator.ValidateToyFirmware(std::make_shared<ToyFirmwareUpdateInfo>(toy));
    }

    FirmwareValidator validator;
    std::vector<std::string> told;
};

TEST_F(FirmwareTest, BothProcessorsMustBeCurrentEvenIfASecondValidationIsRefused) {
    Deploy(ToyTypes::ZorvikJexo, FirmwareTargets::Nordic, {"jexo", "nordic", {1, 9, 9}});
    Deploy(ToyTypes::ZorvikJexo, FirmwareTargets::ST, {"jexo", "st", {4, 5, 6}});
    const auto toy = Connect(kJexo);
    // Versions compare number by number, so 2.0.0 is newer than the deployed 1.9.9. One outdated
    // processor is enough for the answer old, and the version text is reported just when both are
    // current.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2.0.0,4.5.6", {"Nordic: 2.0.0, ST: 4.5.6", "valid"}},
        {"2.0.0,4.5.5", {"old"}},
        {"1.9.8,4.5.6", {"old"}},
    };
    for (const auto& [firmware, expected] : cases) {
        Simulation::SetFirmware(kJexo, firmware);
        Validate(toy);
        // The second request comes while the first is still running. It must be refused with a log
        // line and must not add a second answer.
        Validate(toy);
        RunSeconds(1);
        EXPECT_EQ(told, expected) << firmware;
    }
    EXPECT_TRUE(Logged("Requesting multiple firmware validation for toy ZJ-4F2A"));
    // Five fits two requests each for the first two cases and one for the third, where the first
    // processor is already too old. Refused validations must add none.
    EXPECT_EQ(Received(kJexo, 0x11, 0x00), 5);
}

TEST_F(FirmwareTest, ATimeOutAsksAgainAndCountsAgainstTheNextValidation) {
    const auto toy = Connect(kDwixPlus);
    Simulation::SetFault(kDwixPlus, "silent");
    Validate(toy);
    // Nine seconds of silence must not end the first validation, which succeeds once the robot
    // answers again.
    RunSeconds(9);
    Simulation::SetFault(kDwixPlus, "none");
    RunSeconds(10);
    EXPECT_THAT(told, ElementsAre("4.20.0", "valid"));

    Simulation::SetFault(kDwixPlus, "silent");
    Validate(toy);
    // This time 5.1 seconds are enough to give up, since the earlier time-out still counts.
    RunSeconds(5.1f);
    EXPECT_THAT(told, ElementsAre("silent"));
}

TEST_F(FirmwareTest, EachFailedConnectionCountsAsOneOfThreeAttempts) {
    // The details are taken while the robot is connected; the queue later has to find it again
    // from them.
    const auto info = std::make_shared<ToyFirmwareUpdateInfo>(Connect(kVune));
    Manager::Instance()->PutAwayAll();
    RunSeconds(1);
    Simulation::SetFault(kVune, "connect-fails");
    LoadObjects("[{name: Flow, ReconnectToToyByNameBehaviour: {}, ReconnectUpdatedToys: .}]");
    At<_Vune::Scripts::Connection::ReconnectToToyByNameBehaviour>("Flow").ConnectingToToy.Subscribe(
        &validator, [this] { told.push_back("attempt"); });
    auto& queue = At<ReconnectUpdatedToys>("Flow");
    queue.ReconnectionFailed.Subscribe(&validator, [this] { told.push_back("failed"); });
    queue.QueueReconnection({info});
    // Long enough for three attempts to run out one after another and for the queue then to report
    // the failure.
    RunSeconds(70);
    EXPECT_THAT(told, ElementsAre("attempt", "attempt", "attempt", "failed"));
}

TEST_F(FirmwareTest, SeveralRobotsAreEachCheckedUpdatedAndBroughtBack) {
    // Two of the three robots get a newer image. The third has none deployed here and must come
    // back with the version it had.
    Deploy(ToyTypes::ZorvikVune, FirmwareTargets::Nordic, {"vune", "nordic", {9, 0, 1}});
    Deploy(ToyTypes::DwixPlus, FirmwareTargets::ST, {"v1robot", "st", {8, 2, 0}});
    for (const char* name : {kVune, kJexoPlus, kDwixPlus}) {
        ASSERT_TRUE(Connect(name));
    }
    LoadObjects(
        "[{name: Flow, ReconnectToToyByNameBehaviour: {}, ReconnectUpdatedToys: ., FirmwareFlowController: .}]");
    auto& flow = At<FirmwareFlowController>("Flow");
    flow.StartFirmwareValidationFlow();
    // Stops at any state from Finished on, so that a flow that ends in a later state fails the
    // next check instead of using up the 30 seconds.
    RunUntil([&] { return flow.UpdateState() >= FirmwareUpdateFlow::Finished; }, 30);

    EXPECT_EQ(flow.UpdateState(), FirmwareUpdateFlow::Finished);
    std::vector<std::string> versions;
    for (const auto& toy : Manager::Instance()->Toys()) {
        EXPECT_EQ(Robot(toy->Name()).link, Simulation::LinkState::Connected);
        // Read from the cache, which must therefore hold the new versions after the update and not
        // those from the first connection.
        versions.push_back(ZorvikRam::Connection::CachedToyInfoSingleton::Instance()->GetFirmwareVersion(*toy));
    }
    // In the manager's order, which here is the reverse of the order in which the robots were
    // first connected.
    EXPECT_THAT(versions, ElementsAre("8.2.0", "1.6.2", "9.0.1"));
}

}  // namespace
}  // namespace ZorvikVune::Firmware
