/*
 * Queues pointer, key and text events and checks what the following frames make of them. Queued
 * input shows only once a frame has run, so each test queues, runs frames, and then reads the
 * state.
 */
#include "engine/device/input.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

struct InputTest : Testing::WorldTest {
    // Gathers the phase of every touch in each frame, in order, so that a phase too many shows as
    // well as one that is missing.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (; frames > 0; --frames) {
            RunFrames();
            for (const Touch& touch : input.Touches()) {
                phases.push_back(touch.phase);
            }
        }
        return phases;
    }

    Input& input = Use<Input>();
};

TEST_F(InputTest, EveryEdgeOfADoubleTapWithinOneFrameIsSeen) {
    for (const auto action :
         {PointerAction::Press, PointerAction::Release, PointerAction::Press, PointerAction::Release}) {
        input.QueuePointer(action, kMouseId, {10, 20});
    }
    using enum TouchPhase;
    // Six frames leave room for the four edges to take a frame each, and the exact list allows no
    // Stationary between them.
    EXPECT_THAT(PhasesOver(6), testing::ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, FingersMoveApartAndTheOldestIsTheMouse) {
    input.QueuePointer(PointerAction::Press, 0, {1, 1});
    input.QueuePointer(PointerAction::Press, 1, {50, 50});
    RunFrames();
    EXPECT_TRUE(input.WasMousePressed());

    input.QueuePointer(PointerAction::Move, 1, {52, 50});
    input.QueuePointer(PointerAction::Move, 1, {55, 54});
    // No finger 7 was ever pressed, so its release must not disturb the others.
    input.QueuePointer(PointerAction::Release, 7, {0, 0});
    RunFrames();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
    // Both moves add up within the frame: from (50, 50) by way of (52, 50) to (55, 54).
    EXPECT_EQ(input.FindTouch(1)->delta, Vec2(5, 4));
    EXPECT_EQ(input.MousePosition(), Vec2(1, 1));
    EXPECT_EQ(input.PointerEvents().size(), 2u);
}

TEST_F(InputTest, ARepeatTypesButIsNoNewPressAndLosingTheFocusLetsGo) {
    input.QueueKey(Key::Backspace, true);
    input.QueuePointer(PointerAction::Press, 0, {1, 1});
    RunFrames();
    input.QueueText("é");
    input.QueueKey(Key::Backspace, true);
    RunFrames();
    // The key never came up, so the second key-down is a repeat: it counts as a keystroke but not
    // as a press.
    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    ASSERT_EQ(input.Keystrokes().size(), 2u);
    EXPECT_EQ(input.Keystrokes()[0].text, "é");

    input.QueueReleaseAll();
    // The finger was not lifted, so its touch ends as Cancelled and not as Ended.
    EXPECT_THAT(PhasesOver(1), testing::ElementsAre(TouchPhase::Cancelled));
    EXPECT_TRUE(input.WasReleased(Key::Backspace));
    EXPECT_FALSE(input.IsHeld(Key::Backspace));
}

}  // namespace
}  // namespace Engine
