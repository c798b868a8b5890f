/*
 * Checks how bundles of content reach the deploy folder from the app's package or from a content
 * service, and that a failure never leaves a mixture behind. The fixture writes a package, runs a
 * loopback server as the service and drives DeployAssets to its end. Deployed() then reads files,
 * timestamp and firmware version back as one Content, which tests compare with kOld or kNew.
 * Faults come from damaged files, spoiled bundles, bad replies and a hook that runs at each file
 * operation.
 */
#include <sys/stat.h>

#include "app/services/content/asset_paths.h"
#include "app/services/content/deploy_assets.h"
#include "app/services/content/deployed_firmware.h"
#include "app/services/content/file_writer.h"
#include "app/services/content/manifest_check.h"
#include "app/services/content/package.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "tests/support/content_service.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::AssetManagement {
namespace {

namespace fs = std::filesystem;
using Engine::Use;
using Firmware::FirmwareTargets;
using Testing::BundleFiles;
using Zorvik::Platform::Content::Bundle;
using Zorvik::Toys::ToyTypes;

// The content, and what the preferences say of it.
struct Content {
    BundleFiles files;
    std::string timestamp;
    std::string firmware;

    // Compares all three members, so new files with an old timestamp or version equal neither kOld
    // nor kNew.
    bool operator==(const Content&) const = default;
};

const Content kOld{
    {{"Core/a.fw", "old"}, {"Core/gone", "1"}, {"Core/sub/same", "2"}}, "2020-01-01T00:00:00.0000000Z", "1.0.0"};
// Against kOld, one file changes, one goes, one is added and one stays. The timestamps differ only
// in the seventh decimal, so cutting them to whole milliseconds or microseconds would make the new
// bundle look no later.
const Content kNew{
    {{"Core/a.fw", "new"}, {"Core/added", "3"}, {"Core/sub/same", "2"}}, "2020-01-01T00:00:00.0000001Z", "2.0.0"};

struct DeploymentTest : Testing::WorldTest {
    DeploymentTest() {
        // Has to come before Package, whose paths depend on the configured folders.
        Configure();
        Package(kOld);
        LoadObjects(
            "- {name: Web, Client: ., ProductionTopology: ~, PlatformClientProviderSingletonBehaviour: ., HTTP: ~}");
    }

    // Also reads the preferences anew, as a new start does.
    void Configure() {
        Use<Engine::Device>().Configure({.profileFolder = folder.Path() / "profile", .packageFolder = folder.Path()});
    }

    Bundle BundleOf(const Content& content) {
        Bundle bundle = Testing::HostBundle(server, content.files, content.timestamp);
        // The firmware metadata goes to the front asset, so Core/a.fw must stay first in the list.
        // Only the first character of the version is used: "2.0.0" gives a major of 2 and the rest
        // stays 0, so test versions need the form N.0.0.
        bundle.Assets.front().Metadata = {{"Firmware", R"({"_toyType": 9, "_fwTarget": 0})"},
                                          {"AssetVersion", fmt::format(R"({{"_major": {}}})", content.firmware[0])}};
        return bundle;
    }

    void Package(const Content& content) {
        // Files of an earlier package aren't removed. After kOld, packaging kNew leaves Core/gone
        // in the folder, but the record written below no longer lists it.
        for (const auto& [file, bytes] : content.files) {
            Engine::WriteFile(AssetPaths::GetPrebundlePath(file), bytes);
        }
        FileWriter::WriteBundle(AssetPaths::GetPrebundledBundlePath("Core"), BundleOf(content));
    }

    void Offer(const Bundle& bundle) {
        Testing::OfferBundle(server, bundle);
        Use<Engine::Device>().SetService("content", server.Url());
    }

    // Runs a new deployment to its end, and gives whether it reported success.
    bool Deploy(const std::string& options = {}) {
        auto& scene = LoadObjects("- {name: D, BundleFetchHandler: ~, DeployAssets: {remoteBundleRetriever: ., " +
                                  options + "}}");
        auto& deployer = scene.Roots().front()->Require<DeployAssets>();
        std::optional<bool> succeeded;
        deployer.OnSuccess.Subscribe(&deployer, [&] { succeeded = true; });
        deployer.OnFail.Subscribe(&deployer, [&] { succeeded = false; });
        deployer.Deploy();
        // The limit keeps a deployment that never reports from hanging the test; value() then
        // throws, because no result was set.
        for (int frame = 0; frame < 5000 && !succeeded; ++frame) {
            RunFrames();
        }
        return succeeded.value();
    }

    static Content Deployed() {
        Content content{
            .timestamp = Use<Engine::Preferences>().GetString("BTS_Core"),
            .firmware = DeployedFirmware::GetVersion(ToyTypes::ZorvikVune, FirmwareTargets::Nordic).ToString()};
        std::error_code ignored;
        // With an error code, a missing folder gives an empty iteration instead of an exception,
        // so content that isn't there reads as no files.
        for (const auto& entry : fs::recursive_directory_iterator(AssetPaths::GetDeployPath("Core"), ignored)) {
            if (entry.is_regular_file()) {
                // Paths are taken relative to the deploy root, which gives keys such as
                // "Core/a.fw", as in kOld and kNew.
                content.files[entry.path().lexically_relative(AssetPaths::RootDeployPath())] = *Engine::ReadFile(entry);
            }
        }
        return content;
    }

    // Goes back to the old content, with no newer one to be had.
    void DeployOld() {
        Use<Engine::Device>().SetService("content", "");
        // Written anew each time, because the mishap test deletes the package in every round.
        Package(kOld);
        ASSERT_TRUE(Deploy("forcePrebundledOnly: true"));
    }

    // As a member it is built before the constructor's body runs, where Package already needs it.
    Testing::LoopbackServer server;
};

TEST_F(DeploymentTest, ThePackageIsCopiedOnceAndAgainIfTheCopyIsDeleted) {
    EXPECT_TRUE(Deploy());
    EXPECT_EQ(Deployed(), kOld);
    const auto& preferences = Use<Engine::Preferences>();
    EXPECT_EQ(preferences.GetString("LAV"), "1.0.0");
    // The 9 in this key and the next is the toy type from the metadata in BundleOf, and the
    // closing 0 of the next is the firmware target.
    EXPECT_EQ(preferences.GetString("FWV_Nordic_9"), "1.0.0");
    EXPECT_EQ(preferences.GetString("FWP_9_0"), "Core/a.fw");

    log.clear();
    EXPECT_TRUE(Deploy());
    EXPECT_FALSE(Logged("Wrote"));

    // The preferences still name the deployed version, so the deployment has to look at the disk
    // to notice the loss.
    fs::remove_all(AssetPaths::RootDeployPath());
    EXPECT_TRUE(Deploy());
    EXPECT_EQ(Deployed(), kOld);
}

TEST_F(DeploymentTest, ALaterBundleDownloadsOnlyWhatChangedAndTriesThrice) {
    DeployOld();
    // A file left in the temporary folder must not be carried into the new content; the comparison
    // with kNew would show it.
    Engine::WriteFile(AssetPaths::GetTempPath("Core/leftover"), "of a killed run");
    Bundle bundle = BundleOf(kNew);
    // A digest in upper case must count as equal, or this asset would be fetched again and again.
    bundle.Assets.back().MD5 = Engine::ToUpper(bundle.Assets.back().MD5);
    Offer(bundle);
    // The first reply is a server error, the second has the wrong bytes for its digest, and the
    // third is right.
    server.ServeInTurn("/files/Core/added", {{"", 500}, {"corrupt"}, {"3"}});

    EXPECT_TRUE(Deploy());
    EXPECT_EQ(Deployed(), kNew);
    EXPECT_EQ(server.Requests().at(0).target, "/v1/bundles?name=ZorvikVune%2FCore&version=1.0.0");
    // Three requests for Core/added and one for Core/a.fw. Core/sub/same is unchanged and isn't
    // downloaded.
    EXPECT_EQ(server.Requests("/files/").size(), 4u);

    EXPECT_TRUE(Deploy());
    EXPECT_EQ(server.Requests("/files/").size(), 4u);
}

TEST_F(DeploymentTest, AnUnsafeOrBrokenBundleLeavesTheOldContent) {
    const std::string outside = folder.Path() / "outside";
    // Holds the same bytes as the new Core/a.fw, so its digest would match, and the last spoiler
    // can only be refused for where its Ref points.
    Engine::WriteFile(folder.Path() / "secret", "new");
    // Index 0 is the firmware file and index 1 is Core/added. Most of these spoil a path: it
    // leaves the folder, is absolute, belongs to another bundle, or has an empty part or an odd
    // character. The NUL case passes its length of 8, since the string would otherwise end at the
    // NUL.
    const std::function<void(Bundle&)> spoilers[] = {
        [](Bundle& bundle) { bundle.Assets.clear(); },
        [](Bundle& bundle) { bundle.Assets[1].File = "Core/../../../../outside"; },
        [&](Bundle& bundle) { bundle.Assets[1].File = outside; },
        [](Bundle& bundle) { bundle.Assets[1].File = "Corex/added"; },
        [](Bundle& bundle) { bundle.Assets[1].File = "Core//added"; },
        [](Bundle& bundle) { bundle.Assets[1].File = std::string("Core/a\0b", 8); },
        [](Bundle& bundle) { bundle.Assets[0].File = "Core/a;b.fw"; },
        [](Bundle& bundle) { bundle.Assets[0].Metadata[1].Value = "1.2.3"; },
        [](Bundle& bundle) { bundle.Assets[0].MD5 = ""; },
        [&](Bundle& bundle) { bundle.Assets[0].Ref = "file://" + (folder.Path() / "secret").string(); },
    };
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(&spoil - spoilers);
        Bundle bundle = BundleOf(kNew);
        spoil(bundle);
        Offer(bundle);
        // When the remote bundle is required, its refusal fails the deployment. Without that
        // option the next call falls back on the package and succeeds.
        EXPECT_FALSE(Deploy("requireRemoteBundleSuccess: true"));
        EXPECT_TRUE(Deploy());
        EXPECT_EQ(Deployed(), kOld);
    }
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(DeploymentTest, DamagedContentIsRepairedAndNoFirmwareIsRegisteredThatIsNotThere) {
    ASSERT_TRUE(Deploy());
    fs::remove(AssetPaths::GetDeployPath("Core/gone"));
    Engine::WriteFile(AssetPaths::GetDeployPath("Core/sub/same"), "damaged");
    EXPECT_TRUE(Deploy());
    EXPECT_TRUE(Logged("Core/gone is missing or damaged"));
    EXPECT_EQ(Deployed(), kOld);

    Bundle withoutFirmware = BundleOf(kNew);
    // Without metadata the bundle names no firmware. The registration of the old one has to go
    // too, because it would describe a file of replaced content.
    withoutFirmware.Assets.front().Metadata.clear();
    Offer(withoutFirmware);
    EXPECT_TRUE(Deploy());
    // Only the files are compared, since the version is 0.0.0 here and not the 2.0.0 of kNew.
    EXPECT_EQ(Deployed().files, kNew.files);
    EXPECT_EQ(DeployedFirmware::GetAbsolutePath(ToyTypes::ZorvikVune, FirmwareTargets::Nordic), std::nullopt);
    EXPECT_EQ(Deployed().firmware, "0.0.0");

    // Offline, a damaged download can only be mended with the package's older content, firmware and all.
    Use<Engine::Device>().SetService("content", "");
    Engine::WriteFile(AssetPaths::GetDeployPath("Core/added"), "damaged");
    EXPECT_TRUE(Deploy());
    EXPECT_EQ(Deployed(), kOld);
    EXPECT_EQ(DeployedFirmware::GetAbsolutePath(ToyTypes::ZorvikVune, FirmwareTargets::Nordic),
              AssetPaths::GetDeployPath("Core/a.fw"));
}

TEST_F(DeploymentTest, ADamagedFileOfThePackageIsLeftOutAndToldOnce) {
    for (const char* file : {"Core/a.fw", "Core/sub/same"}) {
        Engine::WriteFile(AssetPaths::GetPrebundlePath(file), "damaged");
    }
    EXPECT_TRUE(Deploy());
    // Only the intact file is deployed. The timestamp is still recorded, which lets the next start
    // treat the package as dealt with.
    EXPECT_EQ(Deployed(), (Content{{{"Core/gone", "1"}}, kOld.timestamp, "0.0.0"}));
    EXPECT_EQ(DeployedFirmware::GetAbsolutePath(ToyTypes::ZorvikVune, FirmwareTargets::Nordic), std::nullopt);
    EXPECT_TRUE(Logged("The app's own bundle Core is damaged") && Logged("installed again: Core/a.fw, Core/sub/same"));

    log.clear();
    EXPECT_TRUE(Deploy());
    // A second start neither tries the damaged files again nor repeats the message.
    EXPECT_FALSE(Logged("Wrote") || Logged("damaged"));
}

TEST_F(DeploymentTest, AnAssetThatCannotBeWrittenIsFetchedOnceAndTheLogSaysWhy) {
    DeployOld();
    // The first name, with its 300 characters, is over the usual limit of 255 bytes for one name.
    // The second needs Core/sub/same to be a folder, while the same bundle has it as a file.
    const std::pair<std::string, std::string> cases[] = {
        {"Core/" + std::string(300, 'x'), "File name too long"},
        {"Core/sub/same/inner", "Not a directory"},
    };
    for (const auto& [file, reason] : cases) {
        log.clear();
        Content content = kNew;
        content.files[file] = "4";
        Offer(BundleOf(content));
        EXPECT_FALSE(Deploy("requireRemoteBundleSuccess: true"));
        EXPECT_TRUE(Logged(reason)) << file;
        // Fetching again can't cure a failed write, so there is one request here, unlike the three
        // tries for a bad download.
        EXPECT_EQ(server.Requests("/files/" + file).size(), 1u) << file;
        EXPECT_EQ(Deployed(), kOld);
    }
}

TEST_F(DeploymentTest, AFileWhereTheTemporaryFolderBelongsGivesWayAndAFailureNamesItsCause) {
    ASSERT_TRUE(Deploy());
    Engine::WriteFile(AssetPaths::GetDeployPath("Core/sub/same"), "damaged");
    fs::remove_all(AssetPaths::RootTempPath());
    Engine::WriteFile(AssetPaths::RootTempPath(), "in the way");
    EXPECT_TRUE(Deploy());
    EXPECT_EQ(Deployed(), kOld);

    // Each file operation of a repair in turn fails once, and a repair that fails says why.
    int count = 0;
    // Counts the file operations of one repair and fails the one whose number is given. The count
    // starts at 1, so 0 fails none and simply measures how many there are.
    const auto repair = [&](int failing) {
        Engine::WriteFile(AssetPaths::GetDeployPath("Core/sub/same"), "damaged");
        log.clear();
        count = 0;
        Use<Engine::Files>().SetFault([&count, failing] { return ++count == failing; });
        const bool deployed = Deploy();
        Use<Engine::Files>().SetFault({});
        return deployed;
    };
    ASSERT_TRUE(repair(0));
    // The total is copied before the loop, because each repair resets count.
    for (int failing = 1, operations = count; failing <= operations; ++failing) {
        const bool repaired = repair(failing);
        // A repair may get over the failure or not, but if it doesn't, the log has to give the
        // cause.
        EXPECT_TRUE(repaired || Logged(": Input/output error") || Logged("with error The file cannot be read"))
            << failing;
    }
}

TEST_F(DeploymentTest, AFileOrAFifoWhereAFolderOfTheContentBelongsGivesWay) {
    for (const std::string& place : {AssetPaths::RootDeployPath(), AssetPaths::RootTempPath()}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(place + (fifo ? " as a FIFO" : " as a file"));
            fs::remove_all(AssetPaths::RootDeployPath());
            // The parent may be gone or not yet made, and neither mkfifo nor the deployment's own
            // clean-up would create it for this set-up.
            fs::create_directories(fs::path(place).parent_path());
            if (fifo) {
                // Opening a FIFO can block until something opens its other end, so the deployment
                // has to recognise it by its type.
                ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
            } else {
                Engine::WriteFile(place, "in the way");
            }
            EXPECT_TRUE(Deploy());
            EXPECT_EQ(Deployed(), kOld);
            EXPECT_TRUE(Logged(place + " is not a folder"));
        }
    }
}

TEST_F(DeploymentTest, AServiceThatAnswersRubbishCostsAWarning) {
    Offer({});
    // In turn: not JSON, JSON but no object, a version with four parts, and a timestamp that isn't
    // a date.
    for (const char* reply : {"<html>", "[]", R"({"Version": "1.2.3.4"})", R"({"Timestamp": "soon"})"}) {
        log.clear();
        server.Serve("/v1/bundles", {reply});
        // Succeeds even though the remote bundle is required: an unreadable reply offers no
        // bundle, so the package is deployed instead.
        EXPECT_TRUE(Deploy("requireRemoteBundleSuccess: true"));
        EXPECT_TRUE(Logged("Failed to download bundle Core with error 400 Bad Request")) << reply;
        EXPECT_EQ(Deployed(), kOld);
    }
}

// A file of the content that has grown huge, as a sparse one does at no cost to the disk, is neither read whole nor
// trusted: the deployed copy is deployed again, and the package's own is left out and the user told, without a byte of
// it in the log.
TEST_F(DeploymentTest, AHugeFileOfTheContentIsRedeployedOrRefusedWithoutBeingRead) {
    // 2 << 30 is 2,147,483,648 bytes, one more than a signed 32-bit size can hold.
    constexpr std::uintmax_t kHuge = std::uintmax_t{2} << 30;
    const auto grow = [](const std::string& file) { fs::resize_file(file, kHuge); };
    struct Case {
        std::string file;
        const char* warning;
        bool told;
    };
    const Case cases[] = {
        {AssetPaths::GetDeployPath("Core/sub/same"), "Core/sub/same is missing or damaged, so bundle Core is deployed",
         false},
        {AssetPaths::GetPrebundlePath("Core/sub/same"), "installed again: Core/sub/same", true},
        {AssetPaths::GetPrebundledBundlePath("Core"), "larger than 1024 KB", true},
    };
    for (const Case& huge : cases) {
        SCOPED_TRACE(huge.file);
        fs::remove_all(AssetPaths::RootDeployPath());
        Package(kOld);
        Configure();
        // Starts from a good deployment, so that the grown file is the only damage, apart from the
        // one removed below.
        ASSERT_TRUE(Deploy());
        log.clear();
        Configure();
        if (huge.told) {
            // So that the package is read again.
            fs::remove(AssetPaths::GetDeployPath("Core/a.fw"));
        }
        grow(huge.file);
        EXPECT_TRUE(Deploy());
        EXPECT_TRUE(Logged(huge.warning));
        EXPECT_EQ(Use<Package::Faults>().WereFound(), huge.told);
        // A log that quoted even a small part of the huge file would go over this limit.
        EXPECT_LT(fmt::to_string(fmt::join(log, "\n")).size(), 20'000u);
        if (!huge.told) {
            EXPECT_EQ(Deployed(), kOld);
        }
    }
}

TEST_F(DeploymentTest, AMissingOrDamagedRecordOfThePackageIsTold) {
    for (const char* record : {"", "{\"Manifest\": rubbish that no log shows"}) {
        Configure();
        fs::remove(AssetPaths::GetPrebundledBundlePath("Core"));
        // A record with text is written as broken JSON; one without leaves the package with no
        // record at all.
        if (*record) {
            Engine::WriteFile(AssetPaths::GetPrebundledBundlePath("Core"), record);
        }
        // The deployment still reports success, so the fault flag is what tells of the trouble.
        EXPECT_TRUE(Deploy());
        EXPECT_TRUE(Use<Package::Faults>().WereFound()) << record;
        EXPECT_FALSE(Logged("rubbish"));
    }
}

TEST_F(DeploymentTest, ABundleOfTooManyFilesOrTooManyBytesIsRefusedByName) {
    DeployOld();
    Content many = kNew;
    // Together with the three files of kNew this is three over the limit.
    for (size_t file = 0; file < kMaxBundleAssets; ++file) {
        many.files[fmt::format("Core/many/{}", file)] = "x";
    }
    Offer(BundleOf(many));
    EXPECT_FALSE(Deploy("requireRemoteBundleSuccess: true"));
    EXPECT_TRUE(Logged(fmt::format("Refusing bundle Core: it lists {} files", many.files.size())));
    // The number of files is known from the list alone, so the refusal comes before any download.
    EXPECT_TRUE(server.Requests("/files/").empty());

    // Each half of what a bundle may hold, and a byte more.
    Content large = kNew;
    // Two of these pass the limit whether it is even or odd: a limit of 10 gives 6 + 6 = 12, and
    // 11 gives 6 + 6 = 12.
    const std::string half(kMaxBundleBytes / 2 + 1, 'x');
    large.files["Core/large/1"] = half;
    large.files["Core/large/2"] = half;
    Offer(BundleOf(large));
    EXPECT_FALSE(Deploy("requireRemoteBundleSuccess: true"));
    EXPECT_TRUE(Logged("Refusing bundle Core: its files come to more than"));
    // The second half is what takes the sum over the limit. It is fetched once, and being too
    // large is no reason to try again.
    EXPECT_EQ(server.Requests("/files/Core/large/2").size(), 1u);
    EXPECT_EQ(Deployed(), kOld);
    EXPECT_FALSE(fs::exists(AssetPaths::GetTempPath("Core")));
}

// OneFailure fails a single operation, DiskGone fails it and all later ones, and Kill fails none
// but keeps a copy of the profile from that moment.
enum class Mishap { OneFailure, DiskGone, Kill };

// Has the mishap strike at the Nth file operation of an update, for every N.
struct DeploymentMishapTest : DeploymentTest, testing::WithParamInterface<std::tuple<Mishap, bool>> {
    // False if the update has fewer operations.
    bool UpdateWithMishapAt(int operation) {
        const Mishap mishap = std::get<Mishap>(GetParam());
        const fs::path profile = Use<Engine::Device>().ProfileFolder();
        const fs::path atKill = folder.Path() / "at-kill";
        int count = 0;
        Use<Engine::Files>().SetFault([&] {
            if (++count == operation && mishap == Mishap::Kill) {
                // The hook decides whether the operation fails, so it runs first, and the copy
                // holds what the operations before this one left.
                fs::copy(profile, atKill, fs::copy_options::recursive);
            }
            return mishap == Mishap::DiskGone ? count >= operation : mishap == Mishap::OneFailure && count == operation;
        });
        Deploy();
        RunFrames();
        Use<Engine::Files>().SetFault({});

        // A kill leaves the profile as it was on disk at that moment.
        if (fs::exists(atKill)) {
            // Moves the preferences off their file on disk, so that nothing still uses it while
            // the folder is replaced.
            Use<Engine::Preferences>().Open(":memory:");
            fs::remove_all(profile);
            fs::rename(atKill, profile);
        }
        // Once the number is past the last operation, the update ran without a mishap, which ends
        // the caller's loop.
        return count >= operation;
    }
};

TEST_P(DeploymentMishapTest, TheNextStartHasWhollyTheOldContentOrWhollyTheNew) {
    std::vector<Content> outcomes;
    for (bool struck = true; struck;) {
        DeployOld();
        if (std::get<bool>(GetParam())) {
            Offer(BundleOf(kNew));
        } else {
            Package(kNew);
        }
        // One outcome is stored per round, so the round's number is also the operation to strike:
        // 1, 2, 3 and so on.
        struck = UpdateWithMishapAt(static_cast<int>(outcomes.size()) + 1);

        // With neither a package nor a service, the next start can only make the best of what it finds.
        Configure();
        fs::remove_all(AssetPaths::RootPrebundlePath());
        Deploy();
        outcomes.push_back(Deployed());
    }
    EXPECT_THAT(outcomes, testing::Each(testing::AnyOf(kOld, kNew)));
    // At least one early mishap must have kept the old content; otherwise the faults would not
    // have reached the update at all.
    EXPECT_THAT(outcomes, testing::Contains(kOld));
    // The last round wasn't struck, so it must end with the new content.
    EXPECT_EQ(outcomes.back(), kNew);
}

// Three mishaps with two sources make six runs; true takes the update from the service and false
// from the package.
INSTANTIATE_TEST_SUITE_P(FromPackageAndService, DeploymentMishapTest,
                         testing::Combine(testing::Values(Mishap::OneFailure, Mishap::DiskGone, Mishap::Kill),
                                          testing::Bool()));

}  // namespace
}  // namespace ZorvikVune::AssetManagement
