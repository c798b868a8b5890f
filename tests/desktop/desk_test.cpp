/*
 * Runs the desktop app through a scripted driver and checks the phone, the bench beside it and the
 * driver itself. The desk tests mix script lines such as `until` and `wait` with pointer events
 * and direct looks at the bench or the simulated robots. The script tests make lines fail on
 * purpose and check what the failure says.
 */
#include "desktop/bench/bench.h"
#include "desktop/bench/layout.h"
#include "engine/device/opener.h"
#include "tests/support/world_test.h"
#include "tools/driver/driver.h"
#include "tools/driver/sight.h"

namespace Desktop {
namespace {

using Engine::PointerAction;
using Engine::Vec2;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Windows that show the desk at half its size, with 100 spare pixels across: a wide one has the bench beside the phone,
// a tall one has it below.
struct Window {
    // All three are in window pixels. Heights count upwards from the bottom edge, which is why the
    // phone above the bench in the tall window has the larger y.
    Vec2 size;
    Vec2 phoneCorner;
    Vec2 benchCorner;
};
// The spare width is shared between the two sides, and a margin of 12 is added: 200 / 2 + 12 gives
// the phone's 112 in the wide window, and 100 / 2 + 12 gives 62 in the tall one.
const Window kWindows[] = {
    {.size = {712 + 200, 664}, .phoneCorner = {112, 12}, .benchCorner = {480, 12}},
    {.size = {384 + 100, 1304}, .phoneCorner = {62, 660}, .benchCorner = {82, 12}},
};

// Takes a window pixel and passes the window's size along, so the desk's own mapping is under
// test. Frames run after the press and again after the release, so that the two are not handled
// together.
void Click(Tools::Driver& driver, const Window& window, Vec2 pixel) {
    for (const PointerAction action : {PointerAction::Press, PointerAction::Release}) {
        driver.GetDesk().Point(action, Engine::kMouseId, pixel, window.size);
        driver.RunFrames(2);
    }
}

TEST(Desks, ClicksReachThePhoneAndTheBenchInAWindowOfAnyShape) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.size.x);
        Tools::Driver driver;
        driver.Play("until Welcome to Zorvik\nwait 1");
        // Places on the phone and on the bench are in their own units. Halving them gives pixels
        // at this scale, and the corner moves them into the window.
        Click(driver, window, window.phoneCorner + Tools::Sight::PlaceToTap("Agree and continue").value() / 2.0f);
        driver.Until("AgeSlider");

        // The first click selects the robot and the second presses the first of the bench's
        // buttons, which switches off the selected one. That the other robot stays on shows that
        // the selection took effect.
        Click(driver, window, window.benchCorner + BenchLayout::PlaceOf(Simulation::Snapshot("DX-77C0")) / 2.0f);
        Click(driver, window, window.benchCorner + BenchLayout::Third(BenchLayout::kButtons, 0).Center() / 2.0f);
        EXPECT_FALSE(Simulation::Snapshot("DX-77C0").on);
        EXPECT_TRUE(Simulation::Snapshot("ZV-01AB").on);
    }
}

// A release build logs nothing, so a page that no browser opened would otherwise go unexplained. The phone says so
// until the user has read it, and the bench for a few seconds.
TEST(Desks, ThePageThatNoBrowserOpenedIsTold) {
    Tools::Driver driver;
    const Bench& bench = driver.GetDesk().GetBench();
    driver.Play("until Welcome to Zorvik");
    // The failure is raised directly, so the test needs no browser.
    Engine::Use<Engine::Opener>().OpenFailed.Raise();
    driver.Play("wait 5\nuntil \"The page did not open\"");
    EXPECT_TRUE(bench.ShowsUnopenedPage());
    // The bench still tells of it after 5 seconds and has stopped by about 6.5, while the phone's
    // message waits to be tapped away.
    driver.Play("wait 1.5");
    EXPECT_FALSE(bench.ShowsUnopenedPage());
    driver.Play("tap \"Got it\"\nabsent \"The page did not open\" 2\ntap \"Agree and continue\"");
}

// A robot driven into the corner where its matrix is shown large is not covered by it: the matrix goes to another.
TEST(Desks, TheMatrixCloseUpMakesWayForARobotDrivenIntoItsCorner) {
    Tools::Driver driver;
    driver.Play("include steps/first_run.script\ntap Jexo\ninclude steps/reach_drive.script");
    const Bench& bench = driver.GetDesk().GetBench();
    // Noted before the robot moves, as the place that the close-up must give up.
    const Engine::Box corner = bench.Floor().CloseUpPlace();
    driver.Play("press 360 600\nmove 200 760\nwait 2.5\nrelease\nwait 1");
    const Simulation::RobotSnapshot& jexo = *bench.Selected();
    const Engine::Box robot = Engine::Box::Around(BenchLayout::PlaceOf(jexo), Vec2(2 * BenchLayout::kRobotRadius));
    // Unless the robot really reaches the old corner, the close-up has no reason to move and the
    // checks below would prove nothing.
    ASSERT_TRUE(corner.Overlaps(robot)) << "the robot did not reach the corner";
    const Engine::Box closeUp = bench.Floor().CloseUpPlace();
    EXPECT_NE(closeUp, corner);
    EXPECT_FALSE(closeUp.Overlaps(robot));
}

TEST(Desks, AProfileWhosePathNoUpdateCouldNameIsRefusedAtStart) {
    const Engine::TemporaryFolder folder;
    EXPECT_THAT([&] { Tools::Driver driver({.profileFolder = folder.Path() / "a;b"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a;b holds one of ; , ( ), so no robot could be updated")));
    // The refusal has to come before anything is written, so the folder must not exist afterwards.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a;b"));
}

TEST(Scripts, AFailedLineGivesItsNumberAndTheScreen) {
    Tools::Driver driver;
    const std::pair<std::string, std::string> cases[] = {
        {"until Nowhere 1", "'Nowhere' did not show"},
        {"absent Welcome*", "still shows"},
        {"expect robot ZV-01AB battery <50", "the battery of ZV-01AB is 100"},
        {"robot ZV-01AB fault wobbly", "wobbly"},
        {"wait soon", "expected a number"},
        {"dance", "there is no command"},
    };
    for (const auto& [line, message] : cases) {
        // The harmless first line puts the failing one second, so `script:2:` shows that lines are
        // counted. The text of the welcome screen must be in the message as well.
        EXPECT_THAT([&] { driver.Play("wait 1\n" + line); },
                    ThrowsMessage<Tools::Failure>(
                        testing::AllOf(HasSubstr("script:2:"), HasSubstr(message), HasSubstr("Welcome to Zorvik"))));
    }
}

TEST(Scripts, ACoveredButtonIsNotHit) {
    Tools::Driver driver;
    driver.Play("until Agree and continue");
    // The button is already on show when a canvas with a hit area is laid over it, so the tap
    // fails for being covered and not for want of a button.
    driver.GetDesk().GetWorld().Data().AddDocument("cover.scene.yaml", R"(
name: Cover
objects: [{name: Cover, Canvas: {order: 200}, HitArea: }])");
    driver.GetDesk().GetWorld().LoadScene("Cover");
    EXPECT_THAT([&] { driver.Tap("Agree and continue"); }, ThrowsMessage<Tools::Failure>(HasSubstr("is covered")));
}

}  // namespace
}  // namespace Desktop
