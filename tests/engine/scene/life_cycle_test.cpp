/*
 * Records the order in which components' hooks run as objects are created, paused, moved and
 * destroyed. Probes note each hook in a journal, and Journal() returns the notes and empties it,
 * so a bare call throws away what the setup caused. RunFrames() advances the world; what waits for
 * a frame, such as scene loading and destruction, shows only after it. The expected lists are
 * exact, so an extra hook fails a test as surely as a missing one.
 */
#include <set>

#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

class EarlyProbe final : public Probe {
public:
    // The lower rank puts this probe's hooks ahead of a plain Probe's, even one from a scene
    // loaded earlier.
    static void Describe(Schema<EarlyProbe>& schema) { schema.Base<Probe>().Rank(-1); }
};

class FrameProbe final : public Probe {
    void EachFrame() override { Note("frame"); }
    // Throws after the frame hook has been noted, to show that the exception is caught and
    // recorded with the path of its component.
    void AfterFrame() override { throw std::runtime_error("broken"); }
};

// Notes each hook that a pause holds, and what it is told.
class PausableProbe final : public Probe {
public:
    // Pausable() is what makes a pause apply: a plain Probe under the same paused object keeps
    // stepping.
    static void Describe(Schema<PausableProbe>& schema) { schema.Base<Probe>().Pausable(); }

private:
    void EachPhysicsStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void WhenPauseChanged(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(EarlyProbe);
REGISTER_COMPONENT(PausableProbe);

using LifeCycles = ProbeTest;
using testing::ElementsAre;
using testing::IsEmpty;

// C comes before B within their scene and starts before A. B is disabled, so it is created but
// neither enabled nor started, and the inactive Off gets no hook at all.
TEST_F(LifeCycles, ScenesLoadedTogetherAreAllCreatedBeforeAnyStartsAndRankComesFirst) {
    AddScene("One", "- {name: A, Probe: , children: [{name: Off, active: false, Probe: }]}");
    AddScene("Two", "- {name: B, Probe: {enabled: false}}\n- {name: C, EarlyProbe: }");
    world.LoadScene("One");
    const SceneOperation second = world.LoadScene("Two");
    EXPECT_FALSE(second.IsDone());
    RunFrames();
    EXPECT_TRUE(second.IsDone());
    EXPECT_THAT(Journal(),
                ElementsAre("A.created", "A.enabled", "C.created", "C.enabled", "B.created", "C.first", "A.first"));
}

TEST_F(LifeCycles, CreationIsInsideTheCallAndTheFirstFrameWaitsForAnActiveOne) {
    Object& object = CreateObject("A");
    object.Add<Probe>();
    // Switched off before any frame has run, the object has no first frame yet; that comes only
    // after it is active again, and creation is not repeated.
    object.SetActive(false);
    RunFrames(2);
    EXPECT_THAT(Journal(), ElementsAre("A.created", "A.enabled", "A.disabled"));
    object.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Journal(), ElementsAre("A.enabled", "A.first"));
}

TEST_F(LifeCycles, OneMadeInAStepStartsBeforeItsFrameHookAndAnExceptionNamesItsSource) {
    Probe& maker = CreateObject("Maker").Add<Probe>();
    // The object is made during a physics step, yet its first-frame hook and frame hook both still
    // run in that same frame.
    maker.eachStep = [&] { maker.Owner().AddChild("New").Add<FrameProbe>(); };
    RunFrames();
    Journal();
    RunFrames();
    EXPECT_THAT(Journal(), ElementsAre("New.created", "New.enabled", "New.first", "New.frame"));
    // Taking the list out with std::exchange also leaves it empty.
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("Persistent/Maker/New:FrameProbe: broken"));
}

TEST_F(LifeCycles, DestructionWaitsForTheFrameEndAndThenEmptiesHandles) {
    LoadObjects("- {name: A, Probe: , children: [{name: B, Probe: {target: ..}}]}");
    const Ref<Probe> inner = At<Probe>("A/B");
    Journal();
    At("A/B").Destroy();
    At("A").Destroy();
    // A second Destroy() is harmless: A is noted as disabled and destroyed once.
    At("A").Destroy();
    EXPECT_TRUE(inner);
    EXPECT_THAT(Journal(), IsEmpty());
    RunFrames();
    // Both are disabled before either is destroyed, and B goes first, so its handle to its
    // parent's Probe still works in its last hook.
    EXPECT_THAT(Journal(), ElementsAre("B.disabled", "A.disabled", "B.destroyed with target", "A.destroyed"));
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->Ping(), std::logic_error);
}

TEST_F(LifeCycles, ReparentingKeepsThePlaceAndMovesTheObjectToItsParentsScene) {
    Scene& scene = LoadObjects("- {name: Parent, position: [1, 0], rotation: 90, scale: 2}");
    const Ref<Object> child = CreatePersistentObject("Child");
    // The child is 4 above the parent. Undoing the turn of 90 degrees gives (4, 0), and halving
    // for the scale gives (2, 0). At 180 degrees that local place lies 4 to the left of (1, 0), at
    // (-3, 0).
    child->SetPosition2D({1, 4});
    child->SetParent(&At("Parent"));
    EXPECT_LT(glm::distance(child->LocalPosition2D(), Vec2(2, 0)), 1e-5);
    At("Parent").SetAngle(180);
    EXPECT_LT(glm::distance(child->Position2D(), Vec2(-3, 0)), 1e-5);

    world.UnloadScene(scene.Name());
    RunFrames();
    // Although created persistent, the child now belongs to its parent's scene and goes with it.
    EXPECT_FALSE(child);
}

TEST_F(LifeCycles, MessagesReachActiveObjectsAndThoseBeingDeactivated) {
    LoadObjects("- {name: A, Probe: , children: [{name: B, Probe: }, {name: Off, active: false, Probe: }]}");
    Journal();
    world.Broadcast("Ping", 5);
    world.Broadcast("Unheard");
    At("A").Send("SetNumber", 5);
    EXPECT_THAT(Journal(), ElementsAre("A.ping", "B.ping"));
    EXPECT_EQ(At<Probe>("A").number, 5);
    EXPECT_EQ(world.FindByName("Off"), nullptr);

    // Sent from within the deactivation, the message still reaches B and then its parent, though
    // both have been noted as disabled.
    At<Probe>("A/B").whenDisabled = [&] { At("A/B").SendUpwards("Ping"); };
    At("A").SetActive(false);
    EXPECT_THAT(Journal(), ElementsAre("A.disabled", "B.disabled", "B.ping", "A.ping"));
}

// A message that nothing answers is no fault; an operation that code looks up by name, to call it later, is one that
// the class describes, or the lookup fails with the nearest name.
TEST_F(LifeCycles, AnOperationThatCodeLooksUpIsOneThatTheClassDescribes) {
    LoadObjects("- {name: A, Probe: }");
    Probe& probe = At<Probe>("A");
    Journal();
    // The operation is not bound to the probe it was looked up on, so the receiver is passed
    // again.
    probe.RequireOperation("Ping").Call(probe);
    EXPECT_THAT(Journal(), ElementsAre("A.ping"));
    EXPECT_THAT([&] { probe.RequireOperation("Png"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::HasSubstr("A:Probe has no operation 'Png'; did you mean 'Ping'?")));
}

TEST_F(LifeCycles, APausedObjectHoldsThePausableBelowItUntilEachPauseOverItIsLifted) {
    Scene& scene = LoadObjects(R"(
- {name: A, PausableProbe: , children: [{name: B, PausableProbe: }, {name: Off, active: false, PausableProbe: }]}
- {name: Plain, Probe: })");
    Probe& plain = At<Probe>("Plain");
    plain.eachStep = [&] { plain.Note("step"); };
    // Lets the first-frame hooks run now, so that their notes do not mix with those of the cases.
    RunFrames(2);
    Journal();
    // Which hooks ran in a few frames, each named once: a frame may take a physics step or not.
    const auto hooksThatRan = [&] {
        RunFrames(3);
        const std::vector<std::string> journal = Journal();
        return std::set<std::string>(journal.begin(), journal.end());
    };

    struct Case {
        Object* object;
        bool paused;
        std::vector<std::string> told;
        std::set<std::string> thenRun;
    };
    // The cases build on each other, so their order matters. B is paused twice, through the
    // scene's holder and by itself: the second pause tells it nothing, and lifting the first
    // resumes A alone. Off is inactive and is never told.
    const Case cases[] = {
        {&scene.Holder(), true, {"A.paused", "B.paused"}, {"Plain.step"}},
        {&At("A/B"), true, {}, {"Plain.step"}},
        {&scene.Holder(), false, {"A.resumed"}, {"Plain.step", "A.step", "A.frame", "A.after"}},
        {&At("A/B"),
         false,
         {"B.resumed"},
         {"Plain.step", "A.step", "A.frame", "A.after", "B.step", "B.frame", "B.after"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.object->DebugName(), each.paused ? "paused" : "resumed"));
        each.object->SetPaused(each.paused);
        // Read before hooksThatRan(), which would otherwise mix these notes into its own set.
        EXPECT_EQ(Journal(), each.told);
        EXPECT_EQ(hooksThatRan(), each.thenRun);
    }
}

TEST_F(LifeCycles, OneMovedBelowAPausedObjectIsHeldWithoutBeingTold) {
    LoadObjects("- {name: Paused, children: [{name: Child, PausableProbe: }]}\n- {name: Free, PausableProbe: }");
    At("Paused").SetPaused(true);
    RunFrames(2);
    Journal();
    At("Free").SetParent(&At("Paused"));
    EXPECT_TRUE(At("Paused/Free").IsPaused());
    EXPECT_FALSE(At("Paused/Free").IsPausedSelf());
    RunFrames();
    EXPECT_THAT(Journal(), IsEmpty());
    // Free hears that it is resumed although it never heard of the pause, so a component cannot
    // count on the two calls coming in pairs.
    At("Paused").SetPaused(false);
    EXPECT_THAT(Journal(), ElementsAre("Child.resumed", "Free.resumed"));
}

TEST_F(LifeCycles, WhatStepsMoveIsDrawnAtAnEvenPace) {
    Object& mover = CreateObject("Mover");
    // At 60 units a second, one unit a frame is the even pace expected below, whether or not a
    // given frame takes a step.
    mover.Add<Probe>().eachStep = [&] { mover.SetPosition(mover.Position() + kRight * 60.0f * Time::Delta()); };
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = mover.DrawMatrix()[3].x;
        RunFrames();
        EXPECT_NEAR(mover.DrawMatrix()[3].x - before, 1, 1e-3);
    }
    // A move made outside a step is drawn at once, with no blending from the old place.
    mover.SetPosition2D({-50, 0});
    EXPECT_EQ(mover.DrawMatrix()[3].x, -50);
}

}  // namespace
}  // namespace Engine
