/*
 * Sends pointer events to a pad in the middle of the screen and checks where joystick widgets put
 * their blob or puck, and what they write to the shared material. Load builds the pad with the
 * widget under test, and Point queues an event at an offset from the middle and runs frames so
 * that it takes effect.
 */
#include "app/shell/widgets/aim_joystick.h"
#include "engine/device/input.h"
#include "engine/render/material.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using Engine::Vec2;
using enum Engine::PointerAction;

// The middle of a screen 720 wide, where the pad lies. The pad is 400 across, so its rim is 200
// from here.
const Vec2 kMiddle{360, 640};

class JoystickWidgetsTest : public Testing::WorldTest {
protected:
    void Load(const std::string& components) {
        LoadObjects("- {name: UI, Canvas: , children: [{name: Pad, Rect: {size: 400}, RectTouchHandler: , " +
                    components + ", children: [{name: Puck}]}]}");
    }

    void Point(Engine::PointerAction action, Vec2 offset) {
        Engine::Use<Engine::Input>().QueuePointer(action, 0, kMiddle + offset);
        RunFrames();
    }
};

TEST_F(JoystickWidgetsTest, TheBlobFollowsTheFingerAndGlidesAllTheWayBack) {
    Load("JoystickShaderManager: {touch: ., blobArea: ., material: drivemodes/joystick, lerpSeconds: 0.25}");
    const auto blob = [material = Engine::Material::Find("drivemodes/joystick")] {
        return Vec2(material.GetFloat("_PuckFloatX"), material.GetFloat("_PuckFloatY"));
    };

    Point(Press, {0, 0});
    Point(Move, {100, -200});
    // Offsets are divided by the pad's size and change sign: 100 / 400 becomes -0.25 and -200 /
    // 400 becomes 0.5.
    EXPECT_EQ(blob(), Vec2(-0.25f, 0.5f));
    Point(Release, {100, -200});
    RunSeconds(0.3f);
    EXPECT_EQ(blob(), Vec2(0));

    // A new touch takes the blob from its glide.
    Point(Press, {100, 0});
    Point(Release, {100, 0});
    // Pressed while the blob is still gliding from the release before. After 0.3 seconds, longer
    // than the 0.25 second glide, the blob would be at zero if that glide had gone on.
    Point(Press, {0, 100});
    RunSeconds(0.3f);
    EXPECT_EQ(blob(), Vec2(0, -0.25f));
}

// The puck starts at the bottom of the rim. A press in the exact middle has no direction and
// leaves it there, while a move of merely 30 to the right puts it at the full 200 on that side.
TEST_F(JoystickWidgetsTest, TheAimPuckNeverLeavesTheRim) {
    Load("VuneAimJoystickBehavior: {touch: ., puckObject: Puck}");
    const auto& dial = At<VuneAimJoystickBehavior>("UI/Pad");
    const Engine::Object& puck = At("UI/Pad/Puck");
    EXPECT_EQ(puck.LocalPosition2D(), Vec2(0, -200));

    Point(Press, {0, 0});
    EXPECT_EQ(puck.LocalPosition2D(), Vec2(0, -200));
    EXPECT_TRUE(dial.IsCalibrating());

    Point(Move, {30, 0});
    Point(Release, {30, 0});
    EXPECT_EQ(puck.LocalPosition2D(), Vec2(200, 0));
    EXPECT_FALSE(dial.IsCalibrating());
}

// Both coordinates are divided by the screen's width: 72 / 720 is 0.1 and 36 / 720 is 0.05.
TEST_F(JoystickWidgetsTest, TheStartOfATouchGoesToTheMaterialInScreenWidths) {
    Load("VuneJoystickUI: {touch: ., material: drivemodes/joystick}");
    Point(Press, {72, 36});
    EXPECT_FLOAT_EQ(Engine::Material::Find("drivemodes/joystick").GetFloat("_StartX"), 0.1f);
    EXPECT_TRUE(Logged("Starting at position x: 0.1, y: 0.05"));
}

}  // namespace
}  // namespace ZorvikVune
