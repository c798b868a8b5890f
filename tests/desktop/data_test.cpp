/*
 * Runs the check of all data over the app's own files, first as they are and then with misspelt
 * names planted in copies held by the world. The first run must find nothing, and the second must
 * report each planted name at its file and line. The last test covers the same kind of mistake
 * made from code, where a material rejects a parameter name that it does not have.
 */
#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "tests/support/world_test.h"

namespace Desktop {
namespace {

// Here every component of the app is linked.
using AllData = Testing::WorldTest;

TEST_F(AllData, EverySceneAndTemplateLoads) {
    // Each fault becomes a failure of its own, so one run lists them all instead of stopping at
    // the first.
    for (const std::string& fault : world.CheckData()) {
        ADD_FAILURE() << fault;
    }
}

// A name that data writes and nothing answers would do nothing in play: the check finds it where it is written, with
// the name that was likely meant. A power-up's ability has to be the ship's, not the operation of another object.
TEST_F(AllData, AMisspeltNameIsAFaultOfItsFileAndLine) {
    // `right` has to occur in the file as it stands, and its first occurrence fixes the line that
    // is expected. `fault` is the text that follows the file and line.
    struct Misspelling {
        std::string file;
        std::string right;
        std::string wrong;
        std::string fault;
    };
    const Misspelling cases[] = {
        {"games/shooter/power_ups/mines.template.yaml", "EquipMines", "EquipMine",
         "nothing answers the message 'EquipMine'"},
        {"games/shooter/power_ups/shield.template.yaml", "RestoreShields", "StartGame",
         "nothing answers the message 'StartGame'"},
        {"games/shooter/enemies/core.template.yaml", "EnergyCoreDestroyed", "EnergyCoreDestroy",
         "nothing answers the message 'EnergyCoreDestroy'"},
        {"games/brick/orbit_lap.scene.yaml", "onComboExpired", "onComboExpird",
         "nothing answers the message 'onComboExpird'; did you mean 'onComboExpired'?"},
        {"app/robot/connection/progress.template.yaml", "targetStateName: Filling", "targetStateName: Fillng",
         "'Fillng' is not a state of its animator; did you mean 'Filling'?"},
        {"app/drive.scene.yaml", "targetStateName: Off", "targetStateName: Offf",
         "'Offf' is not a state of its animator; did you mean 'Off'?"},
        {"app/robot/settings/switch_row.template.yaml", "boolKey: toggle", "boolKey: toggel",
         "'toggel' is not a parameter of its animator; did you mean 'toggle'?"},
        {"app/app_flow.graph.yaml", "Features:Animator.SetTrigger(connect)", "Features:Animator.SetTrigger(conect)",
         "'conect' is not a parameter of its animator; did you mean 'connect'?"},
        {"app/features.template.yaml", "Animator.SetBoolTrue(inGame)", "Animator.SetBoolTrue(inGam)",
         "'inGam' is not a parameter of its animator; did you mean 'inGame'?"},
        {"games/framework/hud/hud.graph.yaml", "Sheet:Animator.Play(Pause)", "Sheet:Animator.Play(Paus)",
         "'Paus' is not a state of its animator; did you mean 'Pause'?"},
        {"games/shooter/ship.animator.yaml", "SetBoolFalse(shield_increase)", "SetBoolFalse(shield_increse)",
         "'shield_increse' is not a parameter of its animator; did you mean 'shield_increase'?"},
        {"games/tunnel/blur.material.yaml",
         "_Strength: ", "_Strenght: ", "its shader has no uniform '_Strenght'; did you mean '_Strength'?"},
    };
    std::vector<std::string> expected;
    // All the misspellings are planted before the single check below. Each row needs a file of its
    // own: the text is read afresh from disk, so a second row for the same file would not contain
    // the first row's mistake.
    for (const auto& [file, right, wrong, fault] : cases) {
        std::stringstream read;
        read << std::ifstream(world.Data().PathOf(file, "")).rdbuf();
        const std::string text = read.str();
        const size_t at = text.find(right);
        // Data that has since been reworded stops the test here, naming the file. Without this,
        // `npos` would be used as an offset into the text on the next line.
        ASSERT_NE(at, std::string::npos) << file;
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        // The altered text is given to the world under the file's own name, and the file on disk
        // is not written. Every occurrence is replaced, so the check may report more lines than
        // the one expected.
        world.Data().AddDocument(file, Engine::ReplaceAll(text, right, wrong));
        expected.push_back(fmt::format("{}:{}: {}", file, line, fault));
    }
    const std::vector<std::string> faults = world.CheckData();
    for (const std::string& fault : expected) {
        // Matching the start alone lets a row leave out a suggestion at the end of the message,
        // and `Contains` allows for the further faults that a repeated name causes.
        EXPECT_THAT(faults, testing::Contains(testing::StartsWith(fault)));
    }
}

TEST_F(AllData, AMisspeltUniformFailsWhereCodeWritesIt) {
    Engine::Material joystick = Engine::Material::Find("drivemodes/joystick");
    joystick.SetFloat("_Radius", 0.2f);
    EXPECT_EQ(joystick.GetFloat("_Radius"), 0.2f);
    EXPECT_THAT([&] { joystick.SetFloat("_Radus", 0.2f); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(
                    "the material 'drivemodes/joystick' has no parameter '_Radus'; did you mean '_Radius'?")));
    // Reading is as strict as writing, and case counts: `_tint` is not `_Tint`, though it is near
    // enough to be suggested.
    EXPECT_THAT([&] { joystick.GetVector("_tint"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("did you mean '_Tint'?")));
}

}  // namespace
}  // namespace Desktop
