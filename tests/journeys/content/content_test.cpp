/*
 * Checks how content reaches the device and what the app reports about itself. The early tests
 * compare the files under the profile's Data folder with the bundle packed with the app. The next
 * ones put a loopback server in place of the content service: the app first deploys its own files,
 * then the test hosts a changed copy of them and restarts the app, which takes up the offer as it
 * launches. The last two read the requests that connections send and the events in the local
 * record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/services/content/file_writer.h"
#include "app/services/content/md5_check.h"
#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/device/json_value.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "tests/support/content_service.h"
#include "tools/driver/driver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZorvikVune::AssetManagement;
using Engine::JsonValue;
using Testing::LoopbackServer;
using Zorvik::Platform::Content::Bundle;

// Relative to the Data folder, as are the keys that DeployedFiles makes, so it can index that map
// directly.
constexpr char kTexts[] = "Core/Localization/langs.csv";

Testing::BundleFiles DeployedFiles(const Tools::Driver& driver) {
    Testing::BundleFiles files;
    // Only Core is walked, yet the keys are cut at Data, so they keep the Core/ prefix that a
    // bundle's file names have.
    for (const auto& entry : fs::recursive_directory_iterator(driver.ProfileFolder() / "Data/Core")) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(driver.ProfileFolder() / "Data")] = *Engine::ReadFile(entry);
        }
    }
    return files;
}

// The deployed content again, later, and with other rows in its table of texts.
Bundle HostWithTexts(LoopbackServer& server, const Tools::Driver& driver, const std::string& table) {
    Testing::BundleFiles files = DeployedFiles(driver);
    // Replaces the one entry and leaves the rest byte for byte, so this table is the only file
    // that differs from what the device holds.
    files[kTexts] = table;
    // The date lies far ahead so that the bundle counts as newer than the packaged one.
    return Testing::HostBundle(server, files, "9000-01-01");
}

TEST(content, the_first_launch_deploys_the_package_the_second_copies_nothing_and_a_changed_file_is_mended) {
    Tools::Driver driver;
    driver.Until("Welcome to Zorvik");
    EXPECT_TRUE(Engine::Use<Engine::Preferences>().Has("BTS_Core"));
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetString("LAV"), Desktop::AppVersion());

    // Taken before anything is tampered with: this is both the source of the altered table and the
    // state that the last launch must restore.
    Testing::BundleFiles files = DeployedFiles(driver);
    const fs::path record = Engine::Use<Engine::Device>().PackageFolder() / "VuneData/Core.dat";
    const Bundle packaged = FileWriter::LoadBundle(record).value();
    for (const auto& asset : packaged.Assets) {
        EXPECT_TRUE(MD5Check::CheckFileMD5(driver.ProfileFolder() / "Data" / asset.File, asset.MD5)) << asset.File;
    }

    const fs::path texts = driver.ProfileFolder() / "Data" / kTexts;
    // The write time is what shows a copy here, as copying the same bytes again would leave the
    // contents equal.
    const auto copiedAt = fs::last_write_time(texts);
    driver.Restart();
    driver.Until("Welcome to Zorvik");
    EXPECT_EQ(fs::last_write_time(texts), copiedAt);

    // The welcome text itself is changed, so the wait after the restart succeeds only if the table
    // was mended before the screen was shown. The comparison after it covers the other files.
    Engine::WriteFile(texts, Engine::ReplaceAll(files[kTexts], "Welcome to Zorvik", "Changed behind its back"));
    driver.Restart();
    driver.Until("Welcome to Zorvik");
    EXPECT_EQ(DeployedFiles(driver), files);
}

TEST(content, a_later_bundle_brings_a_new_text_in_the_devices_language) {
    LoopbackServer server;
    // The locale picks the Polish column, so the title must become the third field of the row and
    // not Hello.
    Tools::Driver driver({.settings = {.device = {.locale = "pl_PL"}, .services = {{"content", server.Url()}}}});
    driver.Until("Welcome to Zorvik");
    Testing::OfferBundle(server, HostWithTexts(server, driver, "Key,English,Polish\nlegal_title,Hello,Cześć"));

    driver.Restart();
    driver.Until("Cześć");
    // One download, though the bundle lists all the deployed files: those that the device already
    // holds are not fetched again.
    EXPECT_EQ(server.Requests("/files/").size(), 1u);
}

TEST(content, a_corrupt_file_is_tried_three_times_and_the_old_content_stays) {
    LoopbackServer server;
    Tools::Driver driver({.settings = {.services = {{"content", server.Url()}}}});
    driver.Until("Welcome to Zorvik");
    const Testing::BundleFiles before = DeployedFiles(driver);
    Testing::OfferBundle(server, HostWithTexts(server, driver, "Key,English\nlegal_title,Hello"));
    // Must follow HostWithTexts, which serves the table under this same path. The bundle keeps the
    // digest of the Hello table while the server now answers with the Forged one, so each download
    // fails its check.
    server.Serve(std::string("/files/") + kTexts, {"Key,English\nlegal_title,Forged"});

    driver.Restart();
    // Leaves time for all the attempts, and for a fourth to show itself if there were one.
    driver.Wait(20);
    EXPECT_EQ(server.Requests("/files/").size(), 3u);
    EXPECT_TRUE(driver.Shows("Welcome to Zorvik"));
    EXPECT_EQ(DeployedFiles(driver), before);
}

TEST(content, services_that_never_answer_keep_nobody_waiting) {
    LoopbackServer server;
    server.Serve("/v1/bundles", {.delivery = LoopbackServer::Delivery::Never});
    server.Serve("/age", {.delivery = LoopbackServer::Delivery::Never});
    Tools::Driver driver({.settings = {.services = {{"content", server.Url()}, {"ageGate", server.Url("/age")}}}});
    // Half a second is the point of the test: the welcome screen may not wait for either answer,
    // and a robot can still be connected afterwards.
    driver.Until("Welcome to Zorvik", 0.5f);
    driver.Play("include steps/connect.script");
}

// Each case starts a server and driver of its own, so the requests counted belong to one
// connection. An empty route marks a robot whose connection must send neither an activation nor an
// event.
TEST(content, each_connection_reports_one_activation) {
    const struct {
        const char* steps;
        std::string route;
        int botId;
    } cases[] = {{"connect", "vune", 17},
                 {"connect_jexo", "jexo", 21},
                 {"connect_dwix_plus", "dwixplus", 8},
                 {"connect_classic", "zorvik", 2},
                 {"connect_jexo_plus", "", 0}};
    for (const auto& [steps, route, botId] : cases) {
        SCOPED_TRACE(steps);
        LoopbackServer server;
        Tools::Driver driver(
            {.settings = {
                 .services = {{"warehouse", server.Url()}, {"eventApi", server.Url()}, {"eventApiKey", "k1"}}}});
        driver.Play(fmt::format("include steps/{}.script\n wait 5", steps));

        auto activations = server.Requests("/api/");
        // Other records may go to the same address, so only bodies that open with a Connect record
        // are counted.
        std::erase_if(activations, [](const auto& request) { return !request.body.starts_with(R"({"Connect":)"); });
        const auto events = server.Requests("/httpapi");
        // This must stop the test on a mismatch, because the checks below index the first element
        // of both lists.
        ASSERT_EQ(activations.size(), route.empty() ? 0u : 1u);
        ASSERT_EQ(events.size(), activations.size());
        if (!route.empty()) {
            EXPECT_EQ(activations[0].target, "/api/v1/ingress/" + route);
            const JsonValue record = JsonValue::Parse(activations[0].body)["Connect"].Items().at(0);
            EXPECT_EQ(record["BotID"].Int(), botId);
            // Six bytes in hexadecimal without separators make 12 characters.
            EXPECT_EQ(record["MACAddress"].Text().size(), 12u);
            // The event is form-encoded: %5B%7B%22 stands for [{" and so the value is a JSON array
            // whose first object opens with device_id.
            EXPECT_THAT(events[0].body, testing::StartsWith("api_key=k1&event=%5B%7B%22device_id%22"));
        }
    }
}

TEST(content, the_local_record_shows_the_launch_and_each_change_of_feature) {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\n background");

    std::vector<std::string> events;
    const std::string record = *Engine::ReadFile(driver.ProfileFolder() / "analytics.jsonl");
    for (const std::string& line : Engine::Split(Engine::Trim(record), '\n')) {
        const JsonValue event = JsonValue::Parse(line);
        // Connection events are left out, so the list below holds only the launch, the features
        // and the move to the background, in the order they were written.
        if (!event["event"].Text().starts_with("Connection_")) {
            // A change of feature is listed by its ModeName, and an event without one by its own
            // name.
            events.push_back(event["properties"]["ModeName"].Text(event["event"].Text()));
        }
    }
    EXPECT_THAT(events, testing::ElementsAre("SuccessfulAppLaunch", "EmailFtueFinished", "Connect", "Aim",
                                             "DriveJoystick", "AppBackgrounded"));
}

}  // namespace
