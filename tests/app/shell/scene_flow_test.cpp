/*
 * Runs the shell's screen flow in a simulated world: scene changes with and without a wipe,
 * overlays, dismissible elements, animator sequences and the back key. The fixture loads the shell
 * core and registers three scenes, which come in when a test asks for them. A test starts a change
 * with Change, lets time run with Settle, and then looks at object activity, animator states and
 * recorded events. Time moves on only through the Run calls, so what is queued or requested
 * between them falls in the same moment.
 */
#include "app/shell/flow/back_button.h"
#include "app/shell/flow/scene_flow_controller.h"
#include "app/shell/flow/ui_flow.h"
#include "app/shell/flow/unbackground_determiner.h"
#include "engine/device/input.h"
#include "engine/render/stage.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using testing::ElementsAre;

// Tracked as well as a fixture, so that the tests can pass themselves as the owner of their
// subscriptions.
class SceneFlowTest : public Testing::WorldTest, public Engine::Tracked {
protected:
    // Home and Away are base scenes, of which one replaces the other. Over is left out of that
    // list and so lies on top of them as an overlay, with a canvas order of 50 and a back button
    // that deactivates it.
    SceneFlowTest() {
        LoadObjects(
            "- {name: Shell, template: app/shell/core, SceneFlowControllerSingletonBehaviour: "
            "{baseScenes: [Home, Away]}}");
        for (const std::string name : {"Home", "Away"}) {
            // Doubled braces are literal ones to fmt; the name fills both the object's name and
            // its UiContext.
            AddScene(name, fmt::format("- {{name: {0}, template: ui/screen, UiContext: {0}}}", name));
        }
        AddScene("Over",
                 "- {name: Over, template: ui/screen, UiContext: Over, Canvas: {order: 50}, "
                 "Back/Button: {clicked: '/Over:SetActive(false)'}}");
    }

    SceneFlowControllerSingletonBehaviour& Flow() { return *SceneFlowControllerSingletonBehaviour::Instance(); }

    // Merely starts the change; Settle has to follow before the result can be checked. Without a
    // motion there is no wipe.
    void Change(SceneNames unload, SceneNames load, TransitionMotionType motion = TransitionMotionType::None) {
        Flow().InitiateSceneFlowChange(unload, load,
                                       SceneTransitionController::Create(TransitionPosition::TopRight, motion), true);
    }

    // Two seconds are enough for a wipe to close, the scenes to swap and the wipe to open again. A
    // failed ASSERT returns from this helper alone, and the calling test goes on.
    void Settle() {
        RunSeconds(2);
        ASSERT_FALSE(Flow().InTransition());
    }

    std::string StateOf(std::string_view path) { return At<Engine::Animator>(path).CurrentState().name; }

    // Queues the key's down and up together, then gives the press three frames to take effect.
    void PressBack() {
        Engine::Use<Engine::Input>().QueueKey(Engine::Key::Back, true);
        Engine::Use<Engine::Input>().QueueKey(Engine::Key::Back, false);
        RunFrames(3);
    }
};

// Home is loaded before the subscriptions, so its arrival isn't in the record. Asking for Away
// takes Home out although no scene was named for unloading, because both are base scenes. The last
// change names Away on both sides and thereby reloads it.
TEST_F(SceneFlowTest, SwapsBaseScenesBehindTheWipeAndRefusesASecondRequest) {
    Change({}, {"Home"});
    Settle();
    std::vector<std::string> seen;
    // The wipe's state is noted at the moment of unloading, which shows that the wipe had closed
    // before the old scene went.
    world.SceneUnloaded.Subscribe(this, [&](auto& name) { seen.push_back("-" + name + " " + StateOf("Shell/Wipe")); });
    world.SceneLoaded.Subscribe(this, [&](auto& scene) { seen.push_back("+" + scene.Name()); });

    Change({}, {"Away"}, TransitionMotionType::Expand);
    // No frame has run since the previous request, so that change is still under way. This one is
    // dropped whole: Over doesn't turn up in the record.
    Change({}, {"Over"});
    EXPECT_TRUE(Logged("Attempted to trigger multiple simultaneous scene flow changes."));
    Settle();
    Change({"Away"}, {"Away"}, TransitionMotionType::Collapse);
    Settle();

    EXPECT_THAT(seen, ElementsAre("-Home ExpandedIn", "+Away", "-Away CollapsedIn", "+Away"));
    EXPECT_FALSE(Logged("isn't loaded"));
    EXPECT_FALSE(At("Shell/Wipe/Cover").IsActive());
}

// The stage knows the screen to be hidden from the moment the wipe has closed until it starts to open, so that the
// scenes loaded under it may draw late. With no wipe it never is.
TEST_F(SceneFlowTest, TheStageIsCoveredWhileTheWipeHidesTheScenesThatItSwaps) {
    const Engine::Stage& stage = Engine::Use<Engine::Stage>();
    std::vector<bool> coveredAtLoad;
    world.SceneLoaded.Subscribe(this, [&](auto&) { coveredAtLoad.push_back(stage.IsCovered()); });
    Change({}, {"Home"});
    Settle();
    Change({}, {"Away"}, TransitionMotionType::Collapse);
    // After one frame the wipe is moving but hasn't closed, so the old scene can still be seen and
    // the stage must not count as covered yet.
    RunFrames(1);
    EXPECT_FALSE(stage.IsCovered());
    Settle();

    EXPECT_THAT(coveredAtLoad, ElementsAre(false, true));
    EXPECT_FALSE(stage.IsCovered());
}

// Also a base scene loaded after it, as a game that starts over under the connection screen is; nor does that one take
// the back key.
TEST_F(SceneFlowTest, AnOverlayHidesTheScreenUnderItUntilItIsGoneByAnyMeans) {
    Change({}, {"Home"});
    Settle();
    Change({}, {"Over"});
    Settle();
    EXPECT_FALSE(At<UiContext>("Home").IsActive());
    EXPECT_EQ(StateOf("Home"), "Off");
    // Reloads the base scene beneath the overlay. The new Home has to come up switched off, and
    // Over has to stay on and keep the back key.
    Change({"Home"}, {"Home"});
    Settle();
    EXPECT_TRUE(At<UiContext>("Over").IsActive());
    EXPECT_EQ(StateOf("Over"), "On");
    EXPECT_FALSE(At<UiContext>("Home").IsActive());
    PressBack();
    EXPECT_FALSE(At("Over").IsActive());

    // The overlay goes by the back key and then by a direct unload, neither of them asked of the
    // flow controller. The empty change names no scene, yet has to settle and leave Home switched
    // on.
    world.UnloadScene("Over");
    RunFrames();
    Change({}, {});
    Settle();
    EXPECT_TRUE(At<UiContext>("Home").IsActive());
    EXPECT_EQ(StateOf("Home"), "On");
}

TEST_F(SceneFlowTest, DoesNotWaitForAScreenThatCanNoLongerAnswer) {
    Change({}, {"Home", "Over"});
    Settle();
    Change({}, {"Away"});
    // Both screens are put out of action after the change has begun: one is deactivated, the
    // other's scene is unloaded. If the flow went on waiting for either, the check in Settle would
    // fail.
    At("Home").SetActive(false);
    world.UnloadScene("Over");
    Settle();
    EXPECT_TRUE(world.FindScene("Away"));
}

TEST_F(SceneFlowTest, AWipeThatOpensByItselfNeedsNoHolder) {
    std::weak_ptr<SceneTransitionController> watched;
    {
        const auto wipe = SceneTransitionController::Create(TransitionPosition::TopLeft, TransitionMotionType::Expand,
                                                            {.autoTransitionOut = true});
        wipe->StartTransitionIn();
        // The block's end drops the one strong pointer the test had. The cover still being active
        // at 0.2 seconds shows that the wipe lives on, and the expired weak pointer at the end
        // shows that nothing keeps it once it has opened.
        watched = wipe;
    }
    RunSeconds(0.2f);
    EXPECT_TRUE(At("Shell/Wipe/Cover").IsActive());
    RunSeconds(1);
    EXPECT_FALSE(At("Shell/Wipe/Cover").IsActive());
    EXPECT_TRUE(watched.expired());
}

TEST_F(SceneFlowTest, AFactoryDestroysItsElementBeforeItPassesOnTheReason) {
    world.Data().AddDocument("element.template.yaml",
                             "{name: Element, template: ui/part, UiFlowStateBroadcasterBehaviour: .}");
    // The element is put under the factory itself, so the factory's child count tells how many
    // elements exist.
    LoadObjects("- {name: Factory, UiFlowFactoryBehaviour: {sourcePrefab: 'template:element', parentTransform: .}}");
    auto& factory = At<UiFlowFactoryBehaviour>("Factory");
    std::vector<std::string> seen;
    factory.Dismissing.Subscribe(this, [&](auto& reason) { seen.push_back("dismissing " + reason); });
    // Asks the factory from inside the event. An element that was still showing would put "early"
    // in the record in place of the reason.
    factory.Dismissed.Subscribe(this, [&](auto& reason) { seen.push_back(factory.IsShowing() ? "early" : reason); });

    factory.ShowUiElement();
    // Showing again while an element is up adds no second one, as the count of 1 confirms.
    factory.ShowUiElement();
    RunSeconds(1);
    EXPECT_EQ(At("Factory").ChildCount(), 1);
    factory.DismissUiElement("bored");
    RunSeconds(1);
    EXPECT_THAT(seen, ElementsAre("dismissing bored", "bored"));
    EXPECT_EQ(At("Factory").ChildCount(), 0);
}

// The 0.5 second delay lies between the two looks, at 0.45 and 0.55 seconds. Completion comes as
// soon as Part leaves Off for Appearing, without waiting for it to be fully on. The end sequence
// has no steps, so it completes at once when it is sent.
TEST_F(SceneFlowTest, ASequenceIsCompleteWhenItsLastAnimatorNextChangesState) {
    LoadObjects(R"(
- name: Sequencer
  UiFlowAnimatorSequencer:
    startSequence: [{animatorBroadcaster: Part, parameterName: on, parameterBoolValue: true, delay: 0.5}]
    startSequenceComplete: Started:SetActive(true)
    endSequenceComplete: Ended:SetActive(true)
  children:
    - {name: Part, template: ui/part}
    - {name: Started, active: false}
    - {name: Ended, active: false})");
    At("Sequencer").Send("RunStartSequence");
    RunSeconds(0.45f);
    EXPECT_EQ(StateOf("Sequencer/Part"), "Off");
    EXPECT_FALSE(At("Sequencer/Started").IsActive());
    RunSeconds(0.1f);
    EXPECT_EQ(StateOf("Sequencer/Part"), "Appearing");
    EXPECT_TRUE(At("Sequencer/Started").IsActive());

    At("Sequencer").Send("RunEndSequence");
    EXPECT_TRUE(At("Sequencer/Ended").IsActive());
}

// Actions are taken from the last pushed to the first. Of A, B, C and D, B is withdrawn and D
// destroyed, so the first press reaches C and the second A. The third finds nothing left, and B
// stays active.
TEST_F(SceneFlowTest, TheBackKeyPerformsOneLivingActionAPress) {
    for (const std::string name : {"A", "B", "C", "D"}) {
        LoadObjects("- {name: " + name + ", AndroidBackButtonAction: SetActive(false)}");
        At<AndroidBackButtonAction>(name).PushBackButtonAction();
    }
    At<AndroidBackButtonAction>("B").RemoveBackButtonAction();
    At("D").Destroy();
    RunFrames();

    PressBack();
    EXPECT_FALSE(At("C").IsActive());
    EXPECT_TRUE(At("A").IsActive());
    PressBack();
    PressBack();
    EXPECT_FALSE(At("A").IsActive());
    EXPECT_TRUE(At("B").IsActive());
}

// The moment ends somewhere between 0.2 and 0.3 seconds after focus returns.
TEST_F(SceneFlowTest, ComingBackFromTheBackgroundIsKnownForAMoment) {
    const auto& determiner = At<ApplicationWasJustUnbackgroundedDeterminerBehaviour>("Shell");
    world.SetFocused(false);
    world.SetFocused(true);
    RunSeconds(0.2f);
    EXPECT_TRUE(determiner.AppWasJustUnbackgrounded());
    RunSeconds(0.1f);
    EXPECT_FALSE(determiner.AppWasJustUnbackgrounded());
}

}  // namespace
}  // namespace ZorvikVune
