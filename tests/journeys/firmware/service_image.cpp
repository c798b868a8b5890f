/*
 * Checks how the app recovers from a firmware image that downloads well but cannot be installed.
 * OfferRubbish hosts the packaged bundle with one image spoiled, and a restart makes the app take
 * it. The failed update must bring back the version that came with the app, and a later bundle
 * with the same image must not displace it.
 */
#include <gtest/gtest.h>

#include "app/services/content/file_writer.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tests/support/content_service.h"
#include "tools/driver/driver.h"

namespace {

using namespace ZorvikVune::AssetManagement;
using Zorvik::Platform::Content::Bundle;
namespace Timestamp = Zorvik::Platform::Warehouse::Timestamp;

constexpr char kRobot[] = "ZJ-4F2A";
constexpr char kImage[] = "Core/Firmware/jexo_nordic.fw";

// The app's own bundle, at a later time, but for an image that has the right digest and a higher version and is
// rubbish.
Bundle OfferRubbish(Testing::LoopbackServer& server, const std::string& timestamp) {
    const std::filesystem::path package = Engine::Use<Engine::Device>().PackageFolder() / "VuneData";
    Bundle bundle = FileWriter::LoadBundle(package / "Core.dat").value();
    // The time has to be later than that of the bundle the app holds, so the second offer uses
    // 9001 after 9000.
    bundle.Time = Timestamp::Parse(timestamp);
    for (auto& asset : bundle.Assets) {
        std::string bytes = *Engine::ReadFile(package / asset.File);
        if (asset.File == kImage) {
            bytes = "not firmware";
            // Version 4.2.50 is above the app's own 4.2.41, which makes the app prefer this image.
            // The version is found by position, as the second metadata entry.
            asset.Metadata.at(1).Value = R"({"_major": 4, "_minor": 2, "_revision": 50})";
        }
        server.Serve("/files/" + asset.File, {bytes});
        // Computed after the swap, so the rubbish passes the download's check and fails only when
        // it is used for an update.
        asset.MD5 = Engine::Md5(bytes);
        asset.Ref = server.Url("/files/" + asset.File);
    }
    Testing::OfferBundle(server, bundle);
    return bundle;
}

std::string DeployedVersion() {
    return Engine::Use<Engine::Preferences>().GetString("FWV_Nordic_14");
}

TEST(firmware, an_image_from_the_service_that_fails_gives_way_to_the_apps_own_and_is_not_offered_again) {
    Testing::LoopbackServer server;
    Tools::Driver driver({.settings = {.services = {{"content", server.Url()}}}});
    driver.Until("Welcome to Zorvik");
    const std::string release = Simulation::Snapshot(kRobot).firmware;
    OfferRubbish(server, "9000-01-01");
    Simulation::SetFirmware(kRobot, "old");

    driver.Restart();
    // Makes sure that the bad image is the deployed one before the robot connects; otherwise the
    // update would use the app's own and succeed.
    ASSERT_TRUE(driver.WaitFor([] { return DeployedVersion() == "4.2.50"; }));
    driver.Play("include steps/first_run.script\n tap Jexo\n until \"Update not finished\" 30");
    EXPECT_EQ(DeployedVersion(), "4.2.41");

    driver.Play("tap \"Try again\"\n until \"Updating your robot\" 20\n include steps/reach_drive.script");
    EXPECT_EQ(Simulation::Snapshot(kRobot).firmware, release);

    // A later bundle with the same image keeps the app's own.
    OfferRubbish(server, "9001-01-01");
    driver.Restart();
    // The version is 4.2.41 already, so the check below means something only once the 9001 bundle
    // has been taken.
    ASSERT_TRUE(
        driver.WaitFor([] { return Engine::Use<Engine::Preferences>().GetString("BTS_Core").starts_with("9001"); }));
    EXPECT_EQ(DeployedVersion(), "4.2.41");
}

}  // namespace
