#pragma once

#include "tests/support/robot_test.h"

namespace Testing {

// A test of one drive mode's template, alone on the screen as "Screen/Mode".
class ModeTest : public RobotTest, public Engine::Tracked {
protected:
    void Open(std::string_view modeTemplate) {
        LoadObjects(fmt::format("- {{name: Screen, Canvas: {{}}, children: [{{name: Mode, template: drivemodes/{}}}]}}",
                                modeTemplate));
        RunSeconds(0.3f);
    }

    void Close() {
        At("Screen").Destroy();
        RunFrames();
    }

    template <class T>
    T& Find() {
        return *Engine::Ref<T>(At("Screen/Mode").GetInChildren<T>(Engine::Inactive::Include));
    }
};

}  // namespace Testing
