#include "engine/animation/animator.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune {
namespace {

using RobotSwitchesTest = Testing::RobotTest;

TEST_F(RobotSwitchesTest, FirmwareGatesTurnAtTheTargetVersionAndOnlyForTheSmallRobot) {
    struct Case {
        const char* robot;
        const char* firmware;
        bool fromTargetOn;
        bool prevented;
        bool shown;
    };
    const Case cases[] = {
        {kVune, "2.10.0", true, true, true}, {kVune, "2.10.0", false, false, false},
        {kVune, "2.9.7", false, true, true}, {kVune, "2.9.7", true, false, false},
        {kJexo, "1.0.0", true, false, true}, {kDwixPlus, "9.0.0", true, false, false},
    };
    for (const auto& [robot, firmware, fromTargetOn, prevented, shown] : cases) {
        const auto toy = Manager::Instance()->IsToyConnected(robot) ? Manager::FirstToy() : Connect(robot);
        ZorvikRam::Connection::CachedToyInfoSingleton::Instance()->SetFirmwareVersion(*toy, firmware);
        Engine::Object& gate = *LoadObjects(fmt::format(R"(
- name: Gate
  Animator: ui/part
  Group:
  SetAnimatorPreventBoolBasedOnFirmwareVersion:
    {{animator: ., relevantToyType: ZorvikVune, targetFirmwareVersion: 2.10.0, preventWhenRequireGreaterOrEqual: {0}}}
  SetSceneObjectVisibilityFromConnectedToyTypeBehaviour:
    sceneObject: Feature
    connectedToyTypesThatEnableObject: [ZorvikVune, ZorvikJexo]
    targetVuneFirmwareVersion: 2.10.0
    enableWhenGreaterOrEqual: {0}
  children: [{{name: Feature}}])",
                                                        fromTargetOn))
                                    .Roots()
                                    .front();

        SCOPED_TRACE(fmt::format("{} {} {}", robot, firmware, fromTargetOn));
        EXPECT_EQ(gate.Require<Engine::Animator>().GetBool("prevent"), prevented);
        EXPECT_EQ(gate.Child(0).IsActive(), shown);
    }
}

}  // namespace
}  // namespace ZorvikVune
