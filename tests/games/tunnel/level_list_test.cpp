#include "tests/support/world_test.h"

namespace {

using LevelLists = Testing::WorldTest;

// A game always has a level in force, so a list of none, as from an emptied file, is a fault of the data.
TEST_F(LevelLists, AGameWithNoLevelsGivesTheFileAndLine) {
    for (const char* manager : {"TunnelLevelManager", "ShakeDownManager"}) {
        for (const char* levels : {"[]", "", "\n    # cut short"}) {
            SCOPED_TRACE(fmt::format("{} {}", manager, levels));
            world.Data().AddDocument("levels.template.yaml",
                                     fmt::format("name: Managers\n{}:\n  levelList: {}", manager, levels));
            EXPECT_THAT([&] { world.Template("levels"); },
                        testing::ThrowsMessage<Engine::DataError>(
                            testing::StartsWith("levels.template.yaml:3: expected a list of at least one item")));
        }
    }
}

}  // namespace
