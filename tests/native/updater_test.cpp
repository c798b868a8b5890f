/*
 * Checks firmware updates of a two-processor robot through the updater's text messages, with image
 * files in a temporary folder. Begin resets the robot, writes the files, and creates and starts
 * the update; a test may then interrupt it, and ExpectOutcome waits for the end, checks the robot
 * and destroys the update. The fields that came with "created" are kept in `_pairs`, since the
 * later messages carry the same ones.
 */
#include <fstream>

#include <unistd.h>

#include "native/simulation/firmware_image.h"
#include "tests/native/core_fixture.h"

namespace Testing {
namespace {

using namespace testing;

class UpdaterTest : public CoreTest {
protected:
    UpdaterTest() {
        std::filesystem::create_directories(_folder);
        FWUInit();
        // Updater messages go into the same list as the core's, so sistrs.back() is the latest of
        // either.
        FWUSetSistrReceivedCallback([](const char* text) { sistrs.emplace_back(text); });
    }
    // The folder goes first; FWUFinal runs after this, in the base class's destructor.
    ~UpdaterTest() override { std::filesystem::remove_all(_folder); }

    static std::string Image(std::string type, std::string target, uint16_t major) {
        return Simulation::FirmwareImage{std::move(type), std::move(target), {major, 0, 1}}.Encode();
    }

    // Starts an update of a corrupt two-processor robot. An empty image stands for a missing file.
    void Begin(const std::string& secondImage) {
        Simulation::Reset({{.name = "ZJ-1", .firmware = "1.0.0", .faults = {"corrupt"}}});
        std::ofstream(_folder / "first") << Image("jexo", "nordic", 7);
        // A test may call Begin several times, and an image left from the last round would hide
        // that this one's is missing.
        std::filesystem::remove(_folder / "second");
        if (!secondImage.empty()) {
            std::ofstream(_folder / "second") << secondImage;
        }
        const char* create = "f:create(name=ZJ-1;type=jexo;nordicpath={0}/first;stpath={0}/second;)";
        FWUHandleSistr(fmt::format(fmt::runtime(create), _folder.string()).c_str());
        Simulation::Step(0.1);
        ASSERT_THAT(sistrs.back(), StartsWith("f:created("));
        // Keeps everything from the bracket on, so Say("start") sends "f:start" with the same
        // fields.
        _pairs = sistrs.back().substr(sistrs.back().find('('));
        Say("start");
        Simulation::Step(1);
    }

    void Say(const std::string& name) { FWUHandleSistr(("f:" + name + _pairs).c_str()); }

    void ExpectOutcome(const std::string& outcome, const std::string& firmware) {
        Simulation::Step(10);
        EXPECT_EQ(sistrs.back(), "f:" + outcome + _pairs);
        EXPECT_EQ(Field("ZJ-1", "firmware"), firmware);
        EXPECT_EQ(Field("ZJ-1", "link"), "disconnected");
        Say("destroy");
        Simulation::Step(0.1);
        EXPECT_EQ(sistrs.back(), "f:destroyed" + _pairs);
    }

private:
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / fmt::format("zorvik-images-{}", getpid());
    std::string _pairs;
};

TEST_F(UpdaterTest, WritesEachProcessorsImageAndCuresCorruption) {
    Begin(Image("jexo", "st", 8));
    // After one second the transfer is only part done, which is what lets the tests below
    // interrupt it midway.
    EXPECT_THAT(sistrs.back(), EndsWith("value=0.19;)"));
    ExpectOutcome("succeeded", "7.0.1,8.0.1");
    EXPECT_EQ(Field("ZJ-1", "faults"), "none");
}

TEST_F(UpdaterTest, ABadImageFails) {
    const std::string good = Image("jexo", "st", 8);
    std::string altered = good;
    // Changes 8.0.1 to 9.0.1 and keeps the length: one altered byte must be enough to fail.
    altered[good.find("8.0.1")] = '9';
    // In order: missing, not an image, cut short, altered, for another type, and for the wrong
    // processor. The cut needs an image longer than 900 bytes.
    for (const std::string& image : {std::string(), std::string("junk"), good.substr(0, 900), altered,
                                     Image("classic", "st", 8), Image("jexo", "nordic", 8)}) {
        Begin(image);
        // The first image is good each time, yet neither processor may have changed.
        ExpectOutcome("failed", "1.0.0,1.0.0");
    }
}

TEST_F(UpdaterTest, AnInterruptedTransferLeavesTheRobotAsItWas) {
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"cancelled", [&] { Say("cancel"); }},
        {"failed", [] { Simulation::Switch("ZJ-1", false); }},
        {"failed", [] { Simulation::SetBluetooth(Simulation::Bluetooth::Off); }},
        {"failed", [] { Simulation::SetFault("ZJ-1", "update-fails"); }},
    };
    for (const auto& [outcome, interrupt] : cases) {
        // Begin's reset also undoes the last case's interruption, such as Bluetooth being off.
        Begin(Image("jexo", "st", 8));
        interrupt();
        ExpectOutcome(outcome, "1.0.0,1.0.0");
    }
}

}  // namespace
}  // namespace Testing
