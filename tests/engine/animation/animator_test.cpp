/*
 * Tests state machines written as YAML, and tweens, by running frames and looking at what they did
 * to objects. Most tests load a machine onto object A, set its parameters or play a state, advance
 * time, and then check the current state, the animated fields and the recorded order of exits and
 * entries. Parameters take their new value at once, but the state follows only when a frame
 * evaluates the machine, so the frames run between a change and its check matter. Further tests
 * cover layers, faults in files, wrong names in code, and handles that outlive their animator.
 */
#include "engine/animation/animator.h"

#include <functional>

#include "engine/animation/tween.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A target for the machines to drive: the schema gives the names by which their YAML reaches it,
// such as `Lamp/AnimatedLamp.label` for a field and `Lamp:AnimatedLamp.Blink` for an event.
// `blinks` is left out of the schema and changes only through Blink, so it counts the events that
// arrived.
class AnimatedLamp final : public Component {
public:
    static void Describe(Schema<AnimatedLamp>& schema) {
        schema.Field("color", &AnimatedLamp::color)
            .Field("label", &AnimatedLamp::label)
            .Operation("Blink", &AnimatedLamp::Blink);
    }

    void Blink() { ++blinks; }

    Color color{0, 0, 0, 1};
    std::string label;
    int blinks = 0;
};

REGISTER_COMPONENT(AnimatedLamp);

// Being Tracked lets the fixture itself own subscriptions and be the target of a tween.
class AnimatorTest : public Testing::WorldTest, public Tracked {
protected:
    // The document comes first, because `Animator: test` refers to it by name. The handlers are
    // subscribed after loading, so the entry into the first state is not among the reports. A
    // starts at y = 5, a value that kSwitch does not touch, which lets a test see that y is left
    // alone.
    Animator& Load(const std::string& machine) {
        world.Data().AddDocument("test.animator.yaml", machine);
        LoadObjects("- {name: A, position: [0, 5], Animator: test, children: [{name: Lamp, AnimatedLamp: {}}]}");
        Animator& animator = At<Animator>("A");
        animator.StateEntered.Subscribe(this, [this](auto& state) { reports.push_back("+" + state.name); });
        animator.StateExited.Subscribe(this, [this](auto& state) { reports.push_back("-" + state.name); });
        return animator;
    }

    AnimatedLamp& Lamp() { return At<AnimatedLamp>("A/Lamp"); }

    std::vector<std::string> reports;
};

// With `on` set, the machine goes from Off through Rising, one second from x = 0 to 10, to On.
// Clearing `on` during Rising leads to Falling instead. On sets no fields, so x stays at the 10
// that Rising reached. Only Rising has a tag of its own; a state without one answers to its name.
constexpr const char* kSwitch = R"(
parameters: {on: false, kick: trigger, level: 0}
states:
  Off: {set: {x: 0}, to: {Rising: on}}
  Rising: {tag: Busy, seconds: 1, ease: linear, set: {x: 10}, to: {Falling: not on, On: end}}
  On: {to: {Off: kick and level >= 2 or not on}}
  Falling: {seconds: 1, ease: linear, set: {x: 0}, to: {Off: end}}
)";

TEST_F(AnimatorTest, ChangesStateAtTheNextEvaluationAndReportsTheExitFirst) {
    Animator& animator = Load(kSwitch);
    animator.SetBool("on", true);
    EXPECT_TRUE(animator.GetBool("on"));
    EXPECT_EQ(animator.CurrentState().tag, "Off");

    RunFrames();
    EXPECT_EQ(animator.CurrentState().tag, "Busy");
    EXPECT_TRUE(animator.IsTagged("Busy"));
    // A little over the one second of Rising, so that its `end` transition has been taken.
    RunSeconds(1.1f);
    EXPECT_THAT(reports, ElementsAre("-Off", "+Rising", "-Rising", "+On"));
    EXPECT_EQ(At("A").LocalPosition2D(), Vec2(10, 5));
}

TEST_F(AnimatorTest, KeepsATriggerUntilATransitionUsesIt) {
    Animator& animator = Load(kSwitch);
    // Set while the machine is in Off, whose transition does not read it. It has to last through
    // Rising and into On, where `level` is still 0 and holds the transition back.
    animator.SetTrigger("kick");
    animator.SetBool("on", true);
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState().name, "On");

    animator.SetInt("level", 2);
    // Just one step: `on` is still true, so a further evaluation in Off would lead on to Rising.
    RunFrames();
    EXPECT_EQ(animator.CurrentState().name, "Off");
    EXPECT_FALSE(animator.GetBool("kick"));
}

TEST_F(AnimatorTest, SetsOutFromWhereAnInterruptedStateLeftOff) {
    Animator& animator = Load(kSwitch);
    animator.SetBool("on", true);
    RunSeconds(0.5f);
    animator.SetBool("on", false);
    RunSeconds(0.5f);
    // Half a second of Rising reaches x = 5. Falling sets out from there and takes its full second
    // to reach 0, so half of it leaves 2.5; starting from 10 would leave 5.
    EXPECT_NEAR(At("A").LocalPosition().x, 2.5f, 0.01f);
}

TEST_F(AnimatorTest, HoldsAPlayedPoseAtSpeedZero) {
    Animator& animator = Load(kSwitch);
    animator.SetSpeed(0);
    // The times go back as well as forward, so each Play must set the pose afresh. `on` is false
    // and 1.0 is the end of Rising, yet neither of its transitions is taken at speed zero: the
    // reports show one entry, and playing the current state again adds none.
    for (const float time : {0.5f, 0.2f, 1.0f}) {
        animator.Play("Rising", 0, time);
        RunFrames(5);
        EXPECT_FLOAT_EQ(At("A").LocalPosition().x, 10 * time);
    }
    EXPECT_THAT(reports, ElementsAre("-Off", "+Rising"));
}

TEST_F(AnimatorTest, StartsAgainWhenItsObjectIsReactivated) {
    Animator& animator = Load(kSwitch);
    animator.SetBool("on", true);
    RunSeconds(2);
    At("A").SetActive(false);
    // No frame runs between the two calls, so switching off and on is enough by itself to bring
    // back the parameters of the file and the first state.
    At("A").SetActive(true);
    RunFrames();
    EXPECT_FALSE(animator.GetBool("on"));
    EXPECT_EQ(animator.CurrentState().name, "Off");
    EXPECT_EQ(At("A").LocalPosition().x, 0);
}

// An animator that another one switches on while the animators run is drawn before it has had a frame of its own. It is
// drawn in the state that its parameters lead to, as it will be from then on, and not for one frame in its first.
TEST_F(AnimatorTest, IsFirstDrawnWhereItsParametersLeadAtOnce) {
    world.Data().AddDocument(
        "outer.animator.yaml",
        "parameters: {go: false}\nstates: {Idle: {to: {Shown: go}}, Shown: {set: {Inner/active: true}}}");
    world.Data().AddDocument("inner.animator.yaml", R"(
parameters: {prevent: false}
states:
  Shown: {set: {Lamp/AnimatedLamp.label: shown}, to: {Hidden: prevent}}
  Hidden: {set: {Lamp/AnimatedLamp.label: hidden}, to: {Shown: not prevent}}
)");
    LoadObjects(R"(
- name: Outer
  Animator: outer
  children: [{name: Inner, active: false, Animator: inner, children: [{name: Lamp, AnimatedLamp: {}}]}]
)");
    Animator& inner = At<Animator>("Outer/Inner");
    inner.StateEntered.Subscribe(this, [this](auto& state) { reports.push_back("+" + state.name); });
    // Set before the inner object has ever been active. Its first start must keep this value,
    // unlike the later restart in StartsAgainWhenItsObjectIsReactivated, which resets the
    // parameters.
    inner.SetBool("prevent", true);
    At<Animator>("Outer").SetBool("go", true);
    AnimatedLamp& lamp = At<AnimatedLamp>("Outer/Inner/Lamp");
    for (int frame = 1; frame <= 3; ++frame) {
        RunFrames();
        EXPECT_EQ(lamp.label, "hidden") << "frame " << frame;
    }
    // Shown is entered and reported on the way, though its label is not seen at the end of any
    // frame.
    EXPECT_THAT(reports, ElementsAre("+Shown", "+Hidden"));
}

TEST_F(AnimatorTest, DrivesFieldsAndFiresEventsInEachTurnOfALoopAndInEachCopy) {
    Load(R"(
states:
  Pulse:
    seconds: 1
    loop: true
    ease: linear
    set: {Lamp/AnimatedLamp.color.g: {0: 0, 1: 1}, Lamp/AnimatedLamp.label: {0: dim, 0.5: lit}, y +: {0: 0, 1: 4}}
    events: {0: Lamp:AnimatedLamp.Blink, 0.5: Lamp:AnimatedLamp.Blink}
)");
    // The copy must drive its own lamp: if its events went to the original's, that one would count
    // 8 blinks and the copy's none.
    Object& copy = Instantiate(At("A"));
    // This ends three quarters into the second turn. The events at 0 and 0.5 have then fired twice
    // each, which makes 4 blinks, and the label has passed its key at 0.5. `y +` adds to the
    // object's own 5, giving 5 + 4 × 0.75 = 8; what the first turn added is not carried over.
    RunFrames(104);
    EXPECT_NEAR(Lamp().color.g, 0.75f, 0.001f);
    EXPECT_EQ(Lamp().color.a, 1);
    EXPECT_EQ(Lamp().label, "lit");
    EXPECT_NEAR(At("A").LocalPosition().y, 8, 0.01f);
    EXPECT_EQ(Lamp().blinks, 4);
    EXPECT_EQ(copy.Child(0).Require<AnimatedLamp>().blinks, 4);
}

TEST_F(AnimatorTest, BlendsLayersByWeightAndShowsThemTheSameTrigger) {
    Animator& animator = Load(R"(
parameters: {go: trigger}
states: {Wait: {to: {Low: go}}, Low: {set: {x: 2}}}
layers:
  - {weight: 0.5, states: {Wait: {to: {High: go}}, High: {set: {x: 10, y: 9}}}}
)");
    animator.SetTrigger("go");
    RunFrames(3);
    // Both layers have used the one trigger. The upper one then moves the result half of the way
    // to its own values: x = 2 + (10 - 2) × 0.5 = 6, and y = 5 + (9 - 5) × 0.5 = 7, where 5 is the
    // object's own y, since the lower layer sets none.
    EXPECT_EQ(At("A").LocalPosition2D(), Vec2(6, 7));

    animator.SetLayerWeight(1, 0);
    RunFrames();
    EXPECT_EQ(At("A").LocalPosition2D(), Vec2(2, 5));
}

TEST_F(AnimatorTest, SurvivesAHandlerThatDeactivatesItsObject) {
    Animator& animator = Load(kSwitch);
    // Runs in the midst of the change of state, after Off is left and before Rising is entered.
    // The change must stop there: no entry is reported, and the animator stands in Off.
    animator.StateExited.Subscribe(this, [this] { At("A").SetActive(false); });
    animator.SetBool("on", true);
    RunFrames(3);
    EXPECT_THAT(reports, ElementsAre("-Off"));
    EXPECT_EQ(animator.CurrentState().name, "Off");
}

TEST_F(AnimatorTest, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> faults[] = {
        {"{to: {Nowhere: end}}", "no state 'Nowhere'"},
        {"{to: {A: missing}}", "no parameter 'missing'"},
        {"{set: {Gone/x: 1}}", "no object 'Gone'"},
        {"{set: {Animator.pace: 1}}", "no field 'pace'"},
        {"{set: {x: {0.5: 1, 0.2: 0}}}", "in order of time"},
        {"{second: 1}", "second"},
        {"{enter: Animator.SetTrigger(kick)}", "'kick' is not a parameter of its animator"},
        {"{exit: Animator.Play(Nowhere)}", "'Nowhere' is not a state of its animator"},
    };
    int count = 0;
    for (const auto& [state, message] : faults) {
        const std::string name = fmt::format("fault{}", ++count);
        world.Data().AddDocument(name + ".animator.yaml", fmt::format("states:\n  A: {}", state));
        world.Data().AddDocument(name + ".template.yaml", "Animator: " + name);
        EXPECT_THAT([&] { world.Template(name); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                       HasSubstr(name + ".animator.yaml:2"), HasSubstr(message))));
    }
}

// A name that the file does not give fails where code writes it: a handle where it is made, a call where it is made.
TEST_F(AnimatorTest, AMisspeltNameFailsWhereCodeWritesIt) {
    Animator& animator = Load(kSwitch);
    // Names are matched by case, so `On` is not `on`. `Rising` fails as a tag because that state
    // is tagged Busy, and its name does not count beside a tag of its own. These are errors of the
    // calling code and throw invalid_argument, where a fault in a file throws DataError.
    const std::pair<std::function<void()>, const char*> misspellings[] = {
        {[&] { animator.Bool("no"); }, "has no parameter 'no'; did you mean 'on'?"},
        {[&] { animator.Trigger("kik"); }, "has no parameter 'kik'; did you mean 'kick'?"},
        {[&] { animator.Int("levle"); }, "has no parameter 'levle'; did you mean 'level'?"},
        {[&] { animator.Float("level"); }, "has 'level' as int, not as float"},
        {[&] { animator.Trigger("on"); }, "has 'on' as bool, not as trigger"},
        {[&] { animator.SetBool("On", true); }, "has no parameter 'On'; did you mean 'on'?"},
        {[&] { animator.GetBool("kicked"); }, "has no parameter 'kicked'; did you mean 'kick'?"},
        {[&] { animator.Play("Rsing"); }, "has no state 'Rsing' in layer 0; did you mean 'Rising'?"},
        {[&] { animator.IsInState("Of"); }, "has no state 'Of' in layer 0; did you mean 'Off'?"},
        {[&] { animator.State("Off", 1); }, "has no layer 1"},
        {[&] { animator.IsTagged("Bussy"); }, "has no state tagged 'Bussy' in layer 0; did you mean 'Busy'?"},
        {[&] { animator.Tag("Rising"); }, "has no state tagged 'Rising' in layer 0"},
        {[&] { animator.Bool("brightness"); }, "has no parameter 'brightness'"},
    };
    for (const auto& [write, message] : misspellings) {
        EXPECT_THAT(write, testing::ThrowsMessage<std::invalid_argument>(
                               testing::AllOf(HasSubstr("the animator of "), HasSubstr(message))));
    }
    EXPECT_EQ(animator.CurrentState().name, "Off");
}

TEST_F(AnimatorTest, AHandleSetsItsParameterAndOutlivesItsAnimatorHarmlessly) {
    Animator& animator = Load(kSwitch);
    const AnimatorValue<bool> on = animator.Bool("on");
    const AnimatorTrigger kick = animator.Trigger("kick");
    on.Set(true);
    kick.Set();
    EXPECT_TRUE(animator.GetBool("on"));
    EXPECT_TRUE(kick.IsSet());
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState().name, "On");
    animator.Int("level").Set(2);
    RunFrames();
    EXPECT_EQ(animator.CurrentState().name, "Off");
    EXPECT_FALSE(kick.IsSet());

    At("A").Destroy();
    RunFrames();
    // The animator is gone by now: Set does nothing, and Get gives false rather than the true that
    // was set last.
    on.Set(false);
    EXPECT_FALSE(on.Get());
}

TEST_F(AnimatorTest, TweensEndOnTheirEndValueUnlessKilledOrOrphaned) {
    Object& doomed = CreateObject("Doomed");
    // The tweens write to this local by reference, so each must have ended or been stopped before
    // the test returns.
    std::array<float, 3> values{};
    const auto start = [&](Tracked& target, size_t i) {
        TweenOptions options{.seconds = 1, .delaySeconds = 0.5f};
        // The callback belongs to the fixture even where the target is `doomed`, so the missing
        // report for 2 shows that the tween stopped, not merely that its callback lost its owner.
        options.completed = Callback<>(this, [this, i] { reports.push_back(std::to_string(i)); });
        return StartTween(target, 2.0f, 4.0f, options, [&values, i](float value) { values[i] = value; });
    };
    start(*this, 0);
    const TweenHandle killed = start(*this, 1);
    start(doomed, 2);
    RunSeconds(0.4f);
    // Still within the delay of half a second: a tween writes nothing yet, not even its start
    // value of 2.
    EXPECT_THAT(values, testing::Each(0));

    RunSeconds(0.6f);
    killed.Kill();
    doomed.Destroy();
    RunSeconds(1);
    // After one second in all each tween was halfway from 2 to 4, at 3. The destroyed target gets
    // a wider tolerance, which leaves room for one more step of about 2 / 60 = 0.033.
    EXPECT_THAT(values, ElementsAre(4, testing::FloatNear(3, 0.01f), testing::FloatNear(3, 0.05f)));
    EXPECT_THAT(reports, ElementsAre("0"));
}

}  // namespace
}  // namespace Engine
