#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "tests/support/world_test.h"

namespace Desktop {
namespace {

// Here every component of the app is linked.
using AllData = Testing::WorldTest;

TEST_F(AllData, EverySceneAndTemplateLoads) {
    for (const std::string& fault : world.CheckData()) {
        ADD_FAILURE() << fault;
    }
}

// A message that data names and nothing answers would do nothing in play: the check finds it where it is written. A
// power-up's ability has to be the ship's, not the operation of another object.
TEST_F(AllData, AMisspeltMessageIsAFaultOfItsFileAndLine) {
    struct Misspelling {
        std::string file;
        std::string right;
        std::string wrong;
    };
    const Misspelling cases[] = {
        {"games/shooter/power_ups/mines.template.yaml", "EquipMines", "EquipMine"},
        {"games/shooter/power_ups/shield.template.yaml", "RestoreShields", "StartGame"},
        {"games/shooter/enemies/core.template.yaml", "EnergyCoreDestroyed", "EnergyCoreDestroy"},
        {"games/brick/orbit_lap.scene.yaml", "onComboExpired", "onComboExpird"},
    };
    std::vector<std::string> expected;
    for (const auto& [file, right, wrong] : cases) {
        std::stringstream read;
        read << std::ifstream(world.Data().PathOf(file, "")).rdbuf();
        const std::string text = read.str();
        const size_t at = text.find(right);
        ASSERT_NE(at, std::string::npos) << file;
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        world.Data().AddDocument(file, Engine::ReplaceAll(text, right, wrong));
        expected.push_back(fmt::format("{}:{}: nothing answers the message '{}'", file, line, wrong));
    }
    const std::vector<std::string> faults = world.CheckData();
    for (const std::string& fault : expected) {
        EXPECT_THAT(faults, testing::Contains(testing::StartsWith(fault)));
    }
}

}  // namespace
}  // namespace Desktop
