/*
 * Tests a firmware update from its text messages to its final event. A Sistr is a message with a
 * name and a list of keys and values, which the updater exchanges with its core through a bridge.
 * The Updater fixture records the events in one string, so a test can compare both which ones came
 * and in what order. CleanedUp comes last and destroys the updater, which is what Finish waits
 * for.
 */
#include "robot/connection/updater/firmware_updater.h"
#include "robot/connection/updater/firmware_updater_core_bridge.h"
#include "tests/support/robot_test.h"

namespace ZorvikFirmwareUpdater {
namespace {

TEST(UpdaterSistr, IsWrittenAndReadInItsTextForm) {
    Sistr sistr{.Name = "start"};
    EXPECT_EQ(sistr.ToString(), "f:start()");
    sistr.Set("id", {"7"});
    sistr.Set("list", {"a", "b"});
    // Setting a key again replaces its value and keeps its place. A value with several entries is
    // written with a comma at its end, one with a single entry without.
    sistr.Set("id", {"8"});
    EXPECT_EQ(sistr.ToString(), "f:start(id=8;list=a,b;)");

    // The empty pair is skipped, the second id wins in the place of the first, and the value of
    // list ends at its second equals sign.
    EXPECT_EQ(Sistr::Parse("f:created(id=1;;list=a,b=c;id=12)")->ToString(), "f:created(id=12;list=a,b;)");
    for (const char* broken : {"", "f", "f:created", "f:created("}) {
        EXPECT_FALSE(Sistr::Parse(broken)) << broken;
    }
}

class Updater : public Testing::RobotTest, public Engine::Tracked {
protected:
    // The updater is dropped inside its last event, as its users do.
    void Start(const std::string& name, const std::string& discoveryString) {
        updater = std::make_unique<FirmwareUpdater>(name, discoveryString);
        updater->Type = UpdaterType::Vune;
        updater->NordicUpdatePath = ZORVIK_FIRMWARE_FOLDER "/vune_nordic.fw";
        updater->Progress.Subscribe(this, [this](const auto& args) { progress = args.Progress; });
        updater->Succeeded.Subscribe(this, [this] { heard += "succeeded "; });
        updater->Failed.Subscribe(this, [this] { heard += "failed "; });
        updater->Cancelled.Subscribe(this, [this] { heard += "cancelled "; });
        updater->CleanedUp.Subscribe(this, [this] {
            heard += "cleaned up";
            // Destroys the updater while it is still raising this event, so it must not touch
            // itself after CleanedUp.
            updater.reset();
        });
        // Comes after all the subscriptions so that no event is missed.
        updater->Start();
    }

    void StartOnOldRobot() {
        Simulation::SetFirmware(kVune, "old");
        // Kept from before the update, to tell afterwards whether the firmware has changed.
        oldFirmware = Robot(kVune).firmware;
        Start(kVune, Connect(kVune)->DiscoveryString());
    }

    void Finish() {
        RunUntil([this] { return !updater; }, 30);
        // One more frame lets the event queue's object disappear before it is looked for.
        RunFrames();
        EXPECT_EQ(world.FindByName("UpdaterEventQueue"), nullptr);
    }

    std::unique_ptr<FirmwareUpdater> updater;
    std::string oldFirmware;
    std::string heard;
    float progress = 0;
};

TEST_F(Updater, UpdatesARobotPastMessagesThatMakeNoSense) {
    StartOnOldRobot();
    // These arrive while the update is running: no message at all, progress without a value, and
    // an id that is not a number. They must be passed over without ending the update.
    for (const char* broken : {"nonsense", "f:progress()", "f:created(id=x)"}) {
        FirmwareUpdaterCoreBridge::HandleSistrReceived(broken);
    }
    Finish();
    EXPECT_EQ(heard, "succeeded cleaned up");
    EXPECT_EQ(progress, 1);
    EXPECT_NE(Robot(kVune).firmware, oldFirmware);
}

TEST_F(Updater, CanBeCancelled) {
    StartOnOldRobot();
    // Waits until the transfer is really under way, so the cancellation falls in the middle of it.
    RunUntil([this] { return progress > 0.2f; }, 10);
    updater->CancelFirmwareUpdate();
    Finish();
    EXPECT_EQ(heard, "cancelled cleaned up");
}

TEST_F(Updater, ReportsAFailedTransfer) {
    Simulation::SetFault(kVune, "update-fails");
    StartOnOldRobot();
    Finish();
    EXPECT_EQ(heard, "failed cleaned up");
}

TEST_F(Updater, SendsNothingThatWouldSmugglePairsIn) {
    Simulation::SetFirmware(kVune, "old");
    oldFirmware = Robot(kVune).firmware;
    // A semicolon separates pairs in a Sistr, so this string would add a throttle pair to the
    // message if it were written as it stands.
    Start(kVune, Connect(kVune)->DiscoveryString() + ";throttle=1");
    // The refusal is not reported from within Start but arrives later as an ordinary failure,
    // followed by the usual cleaning up.
    EXPECT_EQ(heard, "");
    Finish();
    EXPECT_EQ(heard, "failed cleaned up");
    EXPECT_EQ(Robot(kVune).firmware, oldFirmware);
}

}  // namespace
}  // namespace ZorvikFirmwareUpdater
