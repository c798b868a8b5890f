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

}  // namespace
}  // namespace Desktop
