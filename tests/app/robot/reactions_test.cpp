/*
 * Checks how scene objects react to a robot's collisions and to its model, by raising the
 * collision event directly and by connecting two models in turn.
 */
#include "engine/ui/text.h"
#include "robot/commands/v2/sensor.h"
#include "tests/support/robot_test.h"

namespace {

using RobotReactionsTest = Testing::RobotTest;

TEST_F(RobotReactionsTest, ACollisionThatComesTooSoonIsDroppedAndDelaysNoOther) {
    LoadObjects(R"(
- name: Bumper
  IndexedActiveToyCriteria:
  InvokeEventOnJexoCollidedBehaviour:
    activeToyCriteria: .
    minTimeBetweenCollisions: 0.5
    eventToInvoke: Mark:SetActive(true)
  children: [{name: Mark, active: false}]
)");
    const auto toy = Connect(kJexo);
    auto& collision = toy->As<Zorvik::Commands::Sensor::ICollisionDetectedNotify>()->CollisionDetectedNotifyHandler;
    // The second collision comes 0.3 seconds after the first, under the limit of 0.5, and is
    // dropped. The third comes 0.6 seconds after the first and counts; had the dropped one
    // restarted the wait, it would be only 0.3.
    for (const auto& [seconds, reacts] : {std::pair(1.0f, true), {0.3f, false}, {0.3f, true}}) {
        At("Bumper/Mark").SetActive(false);
        RunSeconds(seconds);
        collision.Raise(*toy, {});
        EXPECT_EQ(At("Bumper/Mark").IsActive(), reacts);
    }
}

TEST_F(RobotReactionsTest, ATintFollowsTheModelsItHasAColourFor) {
    LoadObjects(R"(
- name: Label
  Text:
  IndexedActiveToyCriteria:
  SetTextColorBasedOnConnectedToyTypeBehaviour:
    {text: ., activeToyCriteria: ., toyColors: [{toyType: ZorvikVune, color: "#ff0000"}]}
)");
    // Only the first model has a colour in the list. The second has none and must leave the label
    // red, so the order matters.
    for (const char* robot : {kVune, kDwixPlus}) {
        ASSERT_TRUE(Connect(robot));
        EXPECT_EQ(At<Engine::Text>("Label").GetColor(), (Engine::Color{1, 0, 0, 1})) << robot;
        Manager::Instance()->PutAwayAll();
        RunSeconds(1);
    }
}

}  // namespace
