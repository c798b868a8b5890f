/*
 * Tries out the small scene effects and helpers that games share: curtain, flash, camera shake,
 * tutorial goal, string table and contact-to-animator wiring. Each test loads its objects from
 * inline YAML, sets the effect off, advances simulated time and compares colour, position, state
 * or text. Where a callback matters, a Counter tallies the calls.
 */
#include "engine/animation/animator.h"
#include "games/framework/effects/fade_plane.h"
#include "games/framework/effects/white_flash.h"
#include "games/framework/local_string_table.h"
#include "games/framework/switchboard.h"
#include "games/framework/tutorial_goal.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Games {
namespace {

// The callbacks below pair a pointer to this object with a member function, and the count tells a
// single call from a repeated one.
struct Counter : Engine::Tracked {
    void Count() { ++count; }
    int count = 0;
};

using GameEffectsTest = Testing::WorldTest;

TEST_F(GameEffectsTest, ACurtainKeepsItsListenerOnceForLaterFades) {
    LoadObjects("- {name: Curtain, ShapeRenderer: , FadePlane: }");
    auto& curtain = At<FadePlane>("Curtain");
    Counter covered;
    curtain.StartFadeIn({&covered, &Counter::Count});
    curtain.StartFadeIn({&covered, &Counter::Count});
    RunSeconds(0.16f);
    EXPECT_NEAR(At<Engine::Renderer>("Curtain").GetColor().a, 0.5f, 0.1f);
    // The fades pass an empty listener, so any count comes from the one given earlier. Two
    // completed fade-ins and a fade-out give 2; a listener kept twice would give 4, and one
    // dropped after its first call would give 1.
    for (const auto fade : {&FadePlane::StartFadeIn, &FadePlane::StartFadeOut, &FadePlane::StartFadeIn}) {
        (curtain.*fade)({});
        RunSeconds(0.4f);
    }
    EXPECT_EQ(covered.count, 2);
    EXPECT_EQ(curtain.Alpha(), 1);
}

TEST_F(GameEffectsTest, AFlashFallsOffAndPutsItselfAway) {
    LoadObjects("- {name: Flash, active: false, ShapeRenderer: , WhiteFlash: Squared}");
    At<WhiteFlash>("Flash").Flash();
    RunFrames(30);
    // Halfway through its 60 or so frames the squared fall-off leaves 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(At<Engine::Renderer>("Flash").MaterialColor().a, 0.25f, 0.01f);
    RunFrames(31);
    EXPECT_FALSE(At("Flash").IsActive());
}

TEST_F(GameEffectsTest, ASecondShakeStartsAfreshAndEndsWhereTheFirstBegan) {
    LoadObjects("- {name: Camera, position: [1, 2], LocalShake: {amplitudeX: 1, amplitudeY: 1}, Switchboard: }");
    for (int shake = 0; shake < 2; ++shake) {
        // The second shake starts while the first still holds the camera off its place. Taking
        // that shifted position as its origin would make the final comparison with (1, 2) fail.
        Switchboard::This()->Broadcast("TriggerShake");
        RunSeconds(0.25f);
        EXPECT_NE(At("Camera").Position2D(), Engine::Vec2(1, 2));
    }
    RunSeconds(0.2f);
    EXPECT_EQ(At("Camera").Position2D(), Engine::Vec2(1, 2));
}

TEST_F(GameEffectsTest, AGoalIsPlacedInItsCornerAndReachedOnceByItsTag) {
    LoadObjects(R"(
- {name: Camera, Camera: }
- {name: Goal, ShapeRenderer: {size: [2, 1]}, CircleCollider2D: {trigger: true}, TutorialGoal: false}
- {name: Ball, tag: TutorialBall, Body2D: Kinematic, CircleCollider2D: }
- {name: Rock, tag: Rock, Body2D: Kinematic, CircleCollider2D: })");
    auto& camera = At<Engine::Camera>("Camera");
    Counter reached;
    At<Zorvik::TutorialGoal>("Goal").Setup("BALL", Zorvik::TutorialGoal::Location::BottomRight, &camera, 0,
                                           {&reached, &Counter::Count});
    RunFrames();
    EXPECT_LT(glm::distance(Engine::Vec2(camera.WorldToViewport(At("Goal").Position())), {0.8f, 0.05625f}), 1e-4f);

    // The first pair fixes the element type, which lets the others be plain braces. The rock must
    // not count, and the ball counts once although it visits twice.
    for (const auto& [name, count] : {std::pair("Rock", 0), {"Ball", 1}, {"Ball", 1}}) {
        At(name).SetPosition(At("Goal").Position());
        RunFrames(3);
        // Moving back to the origin ends the contact, so the next visit is a new one.
        At(name).SetPosition({});
        RunFrames(3);
        EXPECT_EQ(reached.count, count) << name;
    }
}

TEST_F(GameEffectsTest, AStringTableIgnoresCaseAndBreaksLines) {
    // Neither the raw string nor YAML single quotes treat a backslash as an escape, so the table
    // receives the backslashes and the n as they stand and makes the line break itself.
    LoadObjects(R"(- {name: Texts, LocalStringTable: {strings: {hint: 'one\\ntwo'}}})");
    EXPECT_EQ(At<LocalStringTable>("Texts").StringForKey("HINT"), "one\ntwo");
    EXPECT_EQ(At<LocalStringTable>("Texts").StringForKey("other"), "");
}

TEST_F(GameEffectsTest, AContactSetsTheParametersWhoseValuesSuitThem) {
    LoadObjects(R"(
- name: Bell
  CircleCollider2D: {trigger: true}
  Animator: {machine: {parameters: {ringing: false, cracked: false}, states: {Hanging: }}}
  CollisionToAnimEvent:
    animator: .
    onTrigger2Denter: [[SetBool, ringing, "TRUE"], [SetBool, cracked, maybe]]
    onTrigger2Dexit: [[SetBool, ringing, "false"]]
- {name: Ball, position: [5, 0], Body2D: Kinematic, CircleCollider2D: })");
    for (const auto& [x, ringing] : {std::pair(0.0f, true), {5.0f, false}}) {
        At("Ball").SetPosition2D({x, 0});
        RunFrames(3);
        EXPECT_EQ(At<Engine::Animator>("Bell").GetBool("ringing"), ringing);
        EXPECT_FALSE(At<Engine::Animator>("Bell").GetBool("cracked"));
    }
}

}  // namespace
}  // namespace ZorvikVune::Games
