/*
 * Runs the block-programming mode against simulated robots. A program is stored as comma-separated
 * block numbers before the mode opens; the tests then read the timeline, click buttons below
 * Screen/Mode and watch the robot's speed, light and heading. Close() destroys the screen, so the
 * helpers look their objects up afresh on every call.
 */
#include "app/drivemodes/blocks/block_drive_virtual_machine.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "tests/app/drivemodes/mode_test.h"

namespace DriveModes::BlockDrive {
namespace {

class Blocks : public Testing::ModeTest {
protected:
    static Engine::Preferences& Stored() { return Engine::Use<Engine::Preferences>(); }

    // The tutorial flag and the program are stored before Open so that the mode finds both as it
    // loads.
    void OpenWithProgram(std::string_view program) {
        Stored().SetInt("BlockDriveTutorial", 1);
        Stored().SetString("SavedBlockProgram", program);
        Open("blocks/blocks");
        RunSeconds(2);
    }

    std::string Program() {
        std::string names;
        for (const Block* block : Timeline().Blocks()) {
            names += block->Owner().Name().front();
        }
        return names;
    }

    TimelineLayoutController& Timeline() { return Find<TimelineLayoutController>(); }
    void Click(const std::string& path) { At<Engine::Button>("Screen/Mode/" + path).Click(); }
    bool IsRunning() { return At("Screen/Mode/Stop").IsActive(); }
};

TEST_F(Blocks, ADamagedProgramIsLaidOutAsFarAsItMakesSenseAndLeftAsItIs) {
    // Entries that are no block number are dropped and the others close up. In the second text
    // just the 1 between spaces counts: 8 and -1 are out of range and 1.5 is not whole. The third
    // text has 18 entries, of which the first 16 are laid out.
    const std::pair<std::string, std::string> cases[] = {
        {"2,x,4", "LR"},
        {",,-1,8,99999999999999999999999,1.5, 1 ,\xff", "B"},
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1", std::string(16, 'F')},
    };
    for (const auto& [stored, program] : cases) {
        OpenWithProgram(stored);
        EXPECT_EQ(Program(), program);
        EXPECT_EQ(Timeline().Owner().ChildCount(), 17);
        Close();
        // Read after Close, so that neither loading nor leaving the mode may write back the
        // shortened program.
        EXPECT_EQ(Stored().GetString("SavedBlockProgram"), stored);
    }
}

TEST_F(Blocks, EditsAreSavedAndAFullTimelineLocksThePalette) {
    // Fifteen blocks: the green one added next is the sixteenth and fills the timeline.
    OpenWithProgram("0,1,2,3,0,1,2,3,0,1,2,3,0,1,2");
    Click("Editor/Lights/Green");
    RunSeconds(1);
    EXPECT_FALSE(At<Engine::Button>("Screen/Mode/Editor/Moves/Left").IsUsable());

    auto& remove = Timeline().Owner().Child(1).Find("Remove")->Require<Engine::Button>();
    remove.Click();
    // The second click hits a block that is already going and must not take its neighbour too. The
    // saved text below lacks just the 1 at index 1 and ends in the added 6.
    remove.Click();
    RunSeconds(1);
    EXPECT_EQ(Stored().GetString("SavedBlockProgram"), "0,2,3,0,1,2,3,0,1,2,3,0,1,2,6");
    EXPECT_TRUE(At<Engine::Button>("Screen/Mode/Editor/Moves/Left").IsUsable());

    Click("Editor/Actions/Clear");
    EXPECT_EQ(Stored().GetString("SavedBlockProgram", "missing"), "");
}

TEST_F(Blocks, EachBlockIsCentredWhileItRuns) {
    Connect(kVune);
    OpenWithProgram("4,4,4,4,6,4,4,4,4");
    Click("Editor/Actions/Run");
    // The green block stands alone at index 4 among red ones, so the green light marks the moment
    // at which child 4 must be in the centre.
    RunUntil([] { return Robot(kVune).light == Simulation::Rgb{0, 255, 0}; }, 20);
    EXPECT_NEAR(Timeline().Owner().Child(4).Position().x, 360, 1);
    EXPECT_NEAR(RunUntil([] { return Robot(kVune).light.red == 255; }, 5), 1.3, 0.3);
}

TEST_F(Blocks, AStoppedRunSkipsTheRestAndCannotRestartUntilItsBlockHasEnded) {
    Connect(kDwixPlus);
    OpenWithProgram("0,6");
    Click("Editor/Actions/Run");
    RunUntil([] { return Robot(kDwixPlus).speed > 0; }, 5);
    EXPECT_EQ(Robot(kDwixPlus).speed, 100);
    Click("Stop");
    // The stopped forward block has not ended yet, so this click must be ignored; the same click
    // works after three seconds.
    Click("Editor/Actions/Run");
    EXPECT_FALSE(IsRunning());

    RunSeconds(3);
    EXPECT_EQ(Robot(kDwixPlus).speed, 0);
    EXPECT_NE(Robot(kDwixPlus).light, (Simulation::Rgb{0, 255, 0}));
    Click("Editor/Actions/Run");
    EXPECT_TRUE(IsRunning());
}

TEST_F(Blocks, TheOneProcessorRobotDrivesForATimeByItself) {
    Connect(kJexoPlus);
    OpenWithProgram("2");
    Click("Editor/Actions/Run");
    RunSeconds(1);
    EXPECT_NEAR(Robot(kJexoPlus).heading, 270, 2);
    EXPECT_EQ(Robot(kJexoPlus).animation, 1066);
    EXPECT_LT(RunUntil([&] { return !IsRunning(); }, 5), 1);
    EXPECT_EQ(Robot(kJexoPlus).animation, -1);
}

TEST_F(Blocks, ATimedDriveThatIsStoppedOrLosesItsRobotLeavesRunWorking) {
    Connect(kJexoPlus);
    OpenWithProgram("0,1");
    Click("Editor/Actions/Run");
    RunSeconds(0.5f);
    Click("Stop");
    RunSeconds(2);
    Click("Editor/Actions/Run");
    RunSeconds(0.5f);
    ASSERT_TRUE(IsRunning());

    // Losing the robot in the middle of a drive must end the run, or Run would stay blocked for
    // the next robot.
    Simulation::Switch(kJexoPlus, false);
    RunSeconds(1);
    EXPECT_FALSE(IsRunning());
    Connect(kVune);
    Click("Editor/Actions/Run");
    RunSeconds(0.5f);
    EXPECT_GT(Robot(kVune).speed, 0);
}

}  // namespace
}  // namespace DriveModes::BlockDrive
