/*
 * Sets up a simulated device and checks how permission components report its answers and which
 * addresses the link components hand to the opener. In both fixtures a helper loads a fresh object
 * from a line of scene text, triggers it and returns what came of it as a string, empty when
 * nothing happened. What carries over from one call to the next therefore lives in the device or
 * in shared state, not in the component. Platform, language, installed apps and files are changed
 * between calls to reach the different branches.
 */
#include "app/services/content/asset_paths.h"
#include "app/shell/first_run/first_run.h"
#include "app/shell/permissions/native_permissions.h"
#include "engine/device/files.h"
#include "engine/device/opener.h"
#include "engine/device/permissions.h"
#include "tests/support/world_test.h"

namespace {

using Engine::PermissionAnswer;
using Engine::Use;

struct PermissionsTest : Testing::WorldTest {
    // Appends the name of each event raised, so two answers to one request would show as a joined
    // word. The callbacks refer to a local string, so this suits requests that are answered before
    // GetPermission returns.
    std::string Ask(const std::string& fields) {
        auto& scene = LoadObjects("- {name: Ask, NativePermissions: {" + fields + "}}");
        auto& permissions = scene.Roots().front()->Require<Permissions::NativePermissions>();
        std::string heard;
        permissions.OnAllowed.Subscribe(&permissions, [&] { heard += "allowed"; });
        permissions.OnDenied.Subscribe(&permissions, [&] { heard += "denied"; });
        permissions.OnNeverAskAgain.Subscribe(&permissions, [&] { heard += "never"; });
        permissions.GetPermission();
        return heard;
    }

    static void Answer(const char* name, PermissionAnswer answer) {
        Use<Engine::Permissions>().SetAnswer(name, answer);
    }
};

TEST_F(PermissionsTest, ACheckRemembersARefusalForGoodOfItsGroupUntilItIsGranted) {
    const std::string checkRead = "permission: FileRead, isCheckOnly: true";
    Answer("READ_EXTERNAL_STORAGE", PermissionAnswer::Refuse);
    Answer("WRITE_EXTERNAL_STORAGE", PermissionAnswer::RefuseForGood);
    // A check alone meets a plain refusal, so it reports "denied". Refusing the write permission
    // for good then changes the answer for reading as well, since the two share a group, although
    // the device's own answer for reading has not changed.
    EXPECT_EQ(Ask(checkRead), "denied");
    EXPECT_EQ(Ask("permission: FileWrite"), "never");
    EXPECT_EQ(Ask(checkRead), "never");

    Answer("READ_EXTERNAL_STORAGE", PermissionAnswer::Allow);
    EXPECT_EQ(Ask(checkRead), "allowed");
    // The grant has wiped the memory of the refusal for good, so the same refusal is a plain one
    // again.
    Answer("READ_EXTERNAL_STORAGE", PermissionAnswer::Refuse);
    EXPECT_EQ(Ask(checkRead), "denied");
    EXPECT_EQ(Ask("permission: None"), "");

    Use<Engine::Device>().Profile().platform = Engine::Platform::Editor;
    // In the editor the component's own fields decide, and the don't-ask-again state turns the
    // refusal into "never".
    EXPECT_EQ(Ask("permission: Camera, inEditorState: false, inEditorDontAskAgainState: true"), "never");
}

TEST_F(PermissionsTest, OnIosARequestIsAnsweredOnceWhenItsOwnAnswerIsHandedIn) {
    using namespace Permissions;
    Use<Engine::Device>().Profile().platform = Engine::Platform::iOS;
    const auto bridge = INativePermissionsBridge::ForThisPlatform();
    std::vector<AuthorizationStatus> heard;
    bridge->OnAllowed.Subscribe(&Use<Engine::Device>(), [&](const auto& answer) { heard.push_back(answer.Status); });

    // Two requests for the camera are open, but one answer is expected. The microphone's answer
    // belongs to no request and must be ignored, and the second camera answer finds nothing left
    // to settle.
    bridge->GetPermission(Permission::Camera, false);
    bridge->GetPermission(Permission::Camera, false);
    bridge->SendMicrophoneResponseReceived(true);
    bridge->SendCameraResponseReceived(false);
    bridge->SendCameraResponseReceived(true);
    EXPECT_THAT(heard, testing::ElementsAre(AuthorizationStatus::Denied));
}

TEST_F(PermissionsTest, TheRecheckOnFocusActsOnlyOnceSwitchedOnAndWithAllItsPermissionsGranted) {
    using Recheck = Permissions::InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour;
    // The event activates the child object, which makes the child's state the sign that it was
    // raised.
    auto& object = *LoadObjects(R"(
- name: Recheck
  InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour:
    {permissions: [None, Microphone, Camera], permissionsGranted: Granted:SetActive(true)}
  children: [{name: Granted, active: false}])")
                        .Roots()
                        .front();
    Engine::Object& heard = *object.Children().front();
    // Resets the sign first, then loses and regains focus, so a true result can only come from
    // this return to the app.
    const auto refocusHeard = [&] {
        heard.SetActive(false);
        world.SetFocused(false);
        world.SetFocused(true);
        return heard.IsActive();
    };

    EXPECT_FALSE(refocusHeard());
    // Switched on by message here and switched off by a direct call further down, so both ways are
    // covered.
    object.Require<Recheck>().Receive("SetEnabled", true);
    EXPECT_TRUE(refocusHeard());
    Answer("CAMERA", PermissionAnswer::Refuse);
    EXPECT_FALSE(refocusHeard());
    // Grants the camera again before switching off, so that the silence that follows is due to the
    // switch alone.
    Answer("CAMERA", PermissionAnswer::Allow);
    object.Require<Recheck>().SetEnabled(false);
    EXPECT_FALSE(refocusHeard());
}

struct LinksTest : Testing::WorldTest {
    // What the component opens on the message, if anything.
    std::string Opens(const std::string& component, const char* message) {
        // Held by reference, so the list can be seen to grow. Comparing its size before and after
        // keeps an address opened by an earlier call from being returned when this one opens
        // nothing.
        const auto& opened = Use<Engine::Opener>().Opened();
        const size_t before = opened.size();
        LoadObjects("- {name: Link, " + component + "}").Roots().front()->Send(message);
        return opened.size() > before ? opened.back() : "";
    }
};

TEST_F(LinksTest, EachOpenerHasItsOwnDefaultSchemeAndGatedOnesWaitForTheAge) {
    // The first two openers add http and OpenWebView adds https, as the gated case below shows. An
    // address that already has a scheme keeps it.
    EXPECT_EQ(Opens("OpenBrowserAtUrl: example.com", "OpenUrl"), "http://example.com");
    EXPECT_EQ(Opens("OpenNativeWebView: {url: example.com}", "OpenUrl"), "http://example.com");
    EXPECT_EQ(Opens("OpenWebView: 'http://example.com'", "OpenUrl"), "http://example.com");
    EXPECT_EQ(Opens("OpenWebView: ''", "OpenUrl"), "");

    const std::string gated = "OpenWebView: {url: example.com, isAgeGated: true}";
    EXPECT_EQ(Opens(gated, "OpenUrl"), "");
    ZorvikVune::AppStart::FtueAgeSelect::SetIsUserOfAge(true);
    EXPECT_EQ(Opens(gated, "OpenUrl"), "https://example.com");
}

TEST_F(LinksTest, AnotherAppIsLaunchedIfItIsInstalledAndARobotsPageFollowsTheModel) {
    auto& device = Use<Engine::Device>();
    device.SetService("educationAppPage", "https://example.com/learn");
    const std::string launcher = "OpenExternalAppBehaviour: {bundleId: other.app, playStoreUrl: 'store:other'}";
    // While the other app is missing, the configured service page opens, and not the store address
    // given in the scene text.
    EXPECT_EQ(Opens(launcher, "DetectAndLaunchApp"), "https://example.com/learn");
    device.Profile().installedApps = {"other.app"};
    EXPECT_EQ(Opens(launcher, "DetectAndLaunchApp"), "app:other.app");

    // Puts the robot's core object into the world, since the address is picked by its model. Here
    // that selects the second entry.
    Engine::Instantiate(world.Template("robot/connection/core"));
    EXPECT_EQ(Opens("OpenBotSpecificWebViewBehaviour: {botUrls: [[Zorvik, 'x:1'], [ZorvikVune, 'x:2']]}", "OpenUrl"),
              "x:2");
}

TEST_F(LinksTest, ADeployedPageOpensInTheDevicesLanguageAndElseTheFallback) {
    auto& device = Use<Engine::Device>();
    // Where the override "//Core/pl.html" must lead: its leading slashes are dropped and the rest
    // is looked up under the profile's data folder.
    const std::filesystem::path page = device.ProfileFolder() / "Data/Core/pl.html";
    Engine::WriteFile(page, "");
    // Polish is listed twice, and the second page does not exist, so the first entry has to win.
    const std::string link =
        "OpenNativeWebView: {realativeHtmlDeployPath: Core/missing.html, url: example.com, "
        "languageSpecificRelativeHtmlPathOverrides: [[Polish, //Core/pl.html], [Polish, Core/no.html]]}";
    // The device is not set to Polish yet and the general page was not deployed, which leaves the
    // plain address.
    EXPECT_EQ(Opens(link, "OpenWebView"), "http://example.com");
    device.Profile().locale = "pl_PL";
    EXPECT_EQ(Opens(link, "OpenWebView"), "file://" + page.string());

    device.Profile().platform = Engine::Platform::Editor;
    // The short form names a deployed page directly, and in the editor it resolves to the same
    // folder.
    EXPECT_EQ(Opens("OpenNativeWebView: Core/pl.html", "OpenWebView"), "file://" + page.string());
}

TEST_F(LinksTest, APageThatTheDeployedContentLacksOpensFromThePackage) {
    namespace AssetPaths = ZorvikVune::AssetManagement::AssetPaths;
    // Set before the package path is asked for, so that the file written next lies in the test's
    // own folder.
    Use<Engine::Device>().Configure({.packageFolder = folder.Path()});
    const std::string packaged = AssetPaths::GetPrebundlePath("Core/Pages/terms.html");
    Engine::WriteFile(packaged, "");
    EXPECT_EQ(Opens("OpenNativeWebView: Core/Pages/terms.html", "OpenWebView"), "file://" + packaged);

    // With the page now in both places, the deployed copy takes precedence over the packaged one.
    const std::string deployed = AssetPaths::GetDeployPath("Core/Pages/terms.html");
    Engine::WriteFile(deployed, "");
    EXPECT_EQ(Opens("OpenNativeWebView: Core/Pages/terms.html", "OpenWebView"), "file://" + deployed);
}

}  // namespace
