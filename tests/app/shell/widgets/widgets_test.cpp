/*
 * Tries small interface behaviours one at a time, from tweens and knobs to press lengths, platform
 * events, layout and scene loading. Each test describes its objects in YAML and lets a behaviour's
 * event activate a marker object, or reads the changed position, alpha or animator flag directly.
 * Preferences and device profile are set before loading where a behaviour reads them as it wakes.
 * Several waits are chosen to fall just before or just after a limit.
 */
#include "app/shell/first_run/first_run.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using Engine::Vec2;
using WidgetsTest = Testing::WorldTest;

// Back's end value is relative, so its end is (10, 0) plus (0, 100). Running from the end, it
// stands at (10, 100) as soon as it is loaded, even before its delay, and is back at (10, 0) after
// 0.5 + 1 seconds. Stopped is halted after 1 of its 2 seconds, so its alpha stays near 0.5 and its
// completion event doesn't come.
TEST_F(WidgetsTest, TweensRunRelativeOrBackwardsAndCanBeStopped) {
    LoadObjects(R"(
- {name: Done, active: false}
- name: Back
  position: [10, 0]
  TweenMoveAnimation: {endValue: [0, 100, 0], isRelative: true, fromEndValue: true, delay: 0.5, duration: 1, animateOnStart: true}
- name: Stopped
  Group:
  TweenCanvasGroupAlphaAnimation: {endValue: 0, duration: 2, animateOnStart: true, onAnimationComplete: '/Done:SetActive(true)'})");
    EXPECT_EQ(At("Back").LocalPosition2D(), Vec2(10, 100));

    RunSeconds(1);
    At("Stopped").Send("StopAnimation");
    RunSeconds(2);
    EXPECT_EQ(At("Back").LocalPosition2D(), Vec2(10, 0));
    EXPECT_NEAR(At<Engine::Group>("Stopped").Alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(At("Done").IsActive());
}

// A toggle that is on at load puts the knob at the curve's end, 20, without any animation.
TEST_F(WidgetsTest, AKnobEndsAtTheEndOfItsCurveAlsoWhenTurnedBackHalfway) {
    LoadObjects(R"(
- name: Knob
  Toggle: {isOn: true}
  OnToggleValueChangedXPositionAnimaionBehaviour: {toggle: ., tansformToAnimate: ., animationCurve: [[0, -20], [1, 20]]})");
    EXPECT_EQ(At("Knob").LocalPosition().x, 20);

    At<Engine::Toggle>("Knob").SetIsOn(false);
    RunSeconds(0.15f);
    // About halfway between 20 and -20; the tolerance of 3 allows for the length of a frame.
    // Turning back from here must still end at exactly 20.
    EXPECT_NEAR(At("Knob").LocalPosition().x, 0, 3);
    At<Engine::Toggle>("Knob").SetIsOn(true);
    RunSeconds(0.5f);
    EXPECT_EQ(At("Knob").LocalPosition().x, 20);
}

// The animator's parameters start as the opposite of what is expected, so each one must really be
// written. A stored 2 counts as true, and a stored 0 wins over a default of true; the default is
// for a key that is absent.
TEST_F(WidgetsTest, AStoredFlagReachesAnimatorsAndAnAbsentOneHasItsDefault) {
    Engine::Use<Engine::Preferences>().SetInt("Two", 2);
    Engine::Use<Engine::Preferences>().SetInt("Zero", 0);
    LoadObjects(R"(
- name: Flags
  Animator: {machine: {parameters: {two: false, zero: true, absent: false}, states: {Idle: }}}
  SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour#a: {animators: [.], animatorBoolName: two, storedBoolKey: Two}
  SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour#b: {animators: [.], animatorBoolName: zero, storedBoolKey: Zero, defaultValue: true}
  SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour#c: {animators: [.], animatorBoolName: absent, storedBoolKey: None, defaultValue: true})");
    const auto& animator = At<Engine::Animator>("Flags");
    EXPECT_TRUE(animator.GetBool("two"));
    EXPECT_FALSE(animator.GetBool("zero"));
    EXPECT_TRUE(animator.GetBool("absent"));
}

// The limit is 0.5 seconds. A hold of 0.8 raises the long event before the finger lifts, and its
// release must not raise the short one as well. The 0.45 second press comes after the long one to
// show that nothing of it is left over.
TEST_F(WidgetsTest, EachPressIsShortOrLongAndALongOneTellsWhileItIsHeld) {
    LoadObjects(R"(
- {name: Short, active: false}
- {name: Long, active: false}
- name: UI
  Canvas:
  children:
    - name: Pad
      Rect: {size: 200}
      InvokeEventsOnShortPressOrLongPress:
        {shortPressMaxDuration: 0.5, onShortPress: '/Short:SetActive(true)', onLongPress: '/Long:SetActive(true)'})");
    // The point is the middle of the screen, where the pad lies.
    const auto point = [&](Engine::PointerAction action) {
        Engine::Use<Engine::Input>().QueuePointer(action, 0, {360, 640});
        RunFrames();
    };
    for (const auto& [seconds, isLong] : {std::pair(0.3f, false), {0.8f, true}, {0.45f, false}}) {
        SCOPED_TRACE(seconds);
        At("Short").SetActive(false);
        At("Long").SetActive(false);
        point(Engine::PointerAction::Press);
        RunSeconds(seconds);
        EXPECT_EQ(At("Long").IsActive(), isLong);
        point(Engine::PointerAction::Release);
        EXPECT_EQ(At("Short").IsActive(), !isLong);
        EXPECT_EQ(At("Long").IsActive(), isLong);
    }
}

// The film lasts 1 second, so its end falls between the looks at 0.8 and 1.2 seconds.
TEST_F(WidgetsTest, AFilmTellsEachTimeItComesRoundAlsoAfterARestart) {
    LoadObjects(R"(
- {name: Round, active: false}
- name: Film
  Animator: {machine: {states: {Play: {seconds: 1, loop: true}}}}
  InvokeEventOnVideoPlayerLoopPointReached: {videoPlayer: ., onVideoPlayerFinished: '/Round:SetActive(true)'})");
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.8f);
        EXPECT_FALSE(At("Round").IsActive()) << round;
        RunSeconds(0.4f);
        EXPECT_TRUE(At("Round").IsActive()) << round;
        At("Round").SetActive(false);
        At("Film").SetActive(false);
        // Off and on again starts the film from its beginning. If it went on from 0.2 seconds, the
        // next 0.8 would already bring it to its end and the first check of the second round could
        // fail.
        At("Film").SetActive(true);
    }
}

// The marker objects are named as EnumName spells the platforms, so one comparison serves for all
// three. They are reset for each platform, or a marker from an earlier round would still be
// active.
TEST_F(WidgetsTest, APlatformEventRaisesOnlyThePlatformsOwn) {
    LoadObjects(R"(
- {name: iOS, active: false}
- {name: Android, active: false}
- {name: Editor, active: false}
- name: Fork
  PlatformSpecificEvent: {iOS: '/iOS:SetActive(true)', android: '/Android:SetActive(true)', editor: '/Editor:SetActive(true)'})");
    for (const auto platform : {Engine::Platform::iOS, Engine::Platform::Android, Engine::Platform::Editor}) {
        for (const char* name : {"iOS", "Android", "Editor"}) {
            At(name).SetActive(false);
        }
        Engine::Use<Engine::Device>().Profile().platform = platform;
        At("Fork").Send("FireEvent");
        for (const char* name : {"iOS", "Android", "Editor"}) {
            EXPECT_EQ(At(name).IsActive(), name == Engine::EnumName(platform)) << name;
        }
    }
}

TEST_F(WidgetsTest, ARectHangsBelowAnotherByTheirHeightsAndTheOffset) {
    LoadObjects(R"(
- name: UI
  Canvas:
  children:
    - {name: Above, Rect: {anchor: top, pivot: [0.5, 0.5], y: -100, size: [300, 80]}}
    - name: Below
      Rect: {anchor: top, pivot: [0.5, 0.5], x: 30, size: [300, 40]}
      LayoutSelfBelowOther: {otherTransform: ../Above, verticalOffset: 10})");
    // From the upper centre at -100 go half its height of 80, half the lower one's 40 and the
    // offset of 10, which makes -170. Halves are right because both pivots lie in the middle. The
    // x of 30 isn't touched.
    EXPECT_EQ(At<Engine::Rect>("UI/Below").AnchoredPosition(), Vec2(30, -100 - 40 - 20 - 10));
}

TEST_F(WidgetsTest, ObjectsForAdultsAndForKindlesPutThemselvesAway) {
    for (const bool isOfAge : {false, true}) {
        for (const char* model : {"Amazon KFTRWI", "Bench Phone"}) {
            // Age and model have to be set before the objects are loaded, since both decide about
            // themselves at that point.
            AppStart::FtueAgeSelect::SetIsUserOfAge(isOfAge);
            Engine::Use<Engine::Device>().Profile().model = model;
            const Engine::Scene& scene = LoadObjects(
                "- {name: Adults, AgeGatedSceneObject: }\n"
                "- {name: Kindle, NonKindleAndroidSceneObjectDisabler: }");
            SCOPED_TRACE(fmt::format("{} {}", isOfAge, model));
            EXPECT_EQ(scene.Roots()[0]->IsActive(), isOfAge);
            // The first letter is enough to tell the two models in the list apart.
            EXPECT_EQ(scene.Roots()[1]->IsActive(), model[0] == 'A');
        }
    }
}

TEST_F(WidgetsTest, ALoaderReplacesTheScenesOnceAndTellsWhenItIsDone) {
    AddScene("Level", "- {name: Curtain, DismissNodeOnLoad: }\n- {name: Floor}");
    world.Data().AddDocument("loader.template.yaml", "{name: Loader, LoadAsync: Level}");
    LoadObjects("- {name: Old}");
    // Kept in the persistent scene, so that the loader outlives the replacement of the scenes that
    // it causes itself.
    Engine::Object& loader = Instantiate(world.Template("loader"), &world.PersistentScene().Holder());
    RunFrames(4);
    // The loader has started without being told to: Old went with its scene, and Curtain removed
    // itself once the level was there.
    EXPECT_FALSE(world.FindByName("Old"));
    EXPECT_FALSE(world.FindByName("Curtain"));

    // The reference holds only while this very Floor lives. A second load of the level would
    // destroy it and make another, which a search by name couldn't tell apart.
    const Engine::Ref floor(world.FindByName("Floor"));
    loader.Send("LoadLevel");
    RunFrames(4);
    EXPECT_TRUE(floor);
}

}  // namespace
}  // namespace ZorvikVune
