/*
 * Loads small scenes written as inline YAML, changes an animator, toggle, slider or pointer, lets
 * simulated time pass, and checks what the listening components did. In many tests `Source` is the
 * part that is changed and `Receiver` carries the component under test, while `Flag` starts
 * inactive so that a wired call shows by activating it. Order matters throughout: subscriptions
 * come before the frames whose reports they collect, and a delay is checked once before it can
 * have run out and again afterwards.
 */
#include <functional>

#include "app/uikit/animator_state_broadcaster.h"
#include "app/uikit/animator_utils.h"
#include "app/uikit/singleton.h"
#include "engine/device/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/world_test.h"

namespace UiTrellon {
namespace {

using Broadcaster = AnimatorStateBroadcasterBehaviour;
using testing::ElementsAre;

class OnlyOne final : public ZorvikVune::SingletonBehaviour<OnlyOne> {};
class MadeOnDemand final : public ZorvikVune::LazySingletonBehaviour<MadeOnDemand> {};

// The fixture passes itself as the first argument of each `Subscribe`, ahead of the handler.
class UiKitTest : public Testing::WorldTest, public Engine::Tracked {
protected:
    // Two parts, the second with further components.
    void LoadParts(const std::string& components) {
        // The text of `components` is spliced into a flow mapping that is still open, so it must
        // be flow-style entries separated by commas, without a closing brace of its own. It may
        // run over several lines.
        LoadObjects(
            "- {name: Source, template: ui/part}\n- {name: Flag, active: false}\n"
            "- {name: Receiver, template: ui/part, " +
            components + "}");
    }

    Broadcaster& Source() { return At<Broadcaster>("Source"); }
    Broadcaster& Receiver() { return At<Broadcaster>("Receiver"); }
};

TEST_F(UiKitTest, TheNewestSingletonWinsAndALazyOneIsNotMadeAtQuitting) {
    Engine::Object& first = Engine::CreateObject("First");
    first.Add<OnlyOne>();
    const OnlyOne& second = Engine::CreateObject("Second").Add<OnlyOne>();
    EXPECT_TRUE(Logged("Singleton<OnlyOne> already exists!"));
    // The older instance goes after the newer has taken its place. Its destruction must not clear
    // the newer one's registration, so `Instance()` is read after frames have run.
    first.Destroy();
    RunFrames();
    EXPECT_EQ(OnlyOne::Instance(), &second);

    // The first call makes the object, since nothing in the scene carries it, and the second must
    // return the same one.
    const MadeOnDemand* made = MadeOnDemand::Instance();
    EXPECT_EQ(MadeOnDemand::Instance(), made);
    // After quitting, both kinds answer null. For the lazy one this means that a late call during
    // shutdown does not bring a new object to life.
    world.Quit();
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
    EXPECT_EQ(MadeOnDemand::Instance(), nullptr);
}

TEST_F(UiKitTest, TheBroadcasterReportsAStartOnceAndThenEntriesWithTheirTags) {
    auto& part = Engine::Instantiate(world.Template("ui/part")).Require<Broadcaster>();
    std::vector<std::string> reports;
    // Subscribed before a frame has run since the part was instantiated, so the report of the
    // starting state is not missed.
    part.AnimatorStartedInState.Subscribe(this,
                                          [&](auto& args) { reports.push_back("start " + args.State.Name.Name()); });
    part.AnimatorEnteredState.Subscribe(
        this, [&](auto& args) { reports.push_back(args.State.Name.Name() + " " + Engine::EnumName(args.Tag)); });
    // `BoolSet` is raised before the parameter changes: inside the handler `GetBool` still gives
    // the old value, which a toggle always makes the opposite of the new one.
    part.BoolSet.Subscribe(this, [&](auto& name, bool value) { EXPECT_NE(part.GetBool(name), value); });
    // The first round turns `on` to true and passes through Appearing to On, and the second turns
    // it back and passes through Leaving to Off. That makes four entries after the single start
    // report; Off is reported once as a start and once as an entry, without a clash.
    for (int i = 0; i < 2; ++i) {
        part.ToggleBool("on");
        RunSeconds(1);
    }
    EXPECT_THAT(reports, ElementsAre("start Off", "Appearing WillAnimateIn", "On DidAnimateIn",
                                     "Leaving WillAnimateOut", "Off None"));
}

// A name that a binder, a setter or a wired call gives a broadcaster is one of its animator's, or the scene fails to
// load. A state binder's states are the source's, and its parameters those of its own broadcaster.
TEST_F(UiKitTest, AMisspeltNameOfABinderASetterOrAWiredCallFailsAtLoad) {
    const std::pair<const char*, const char*> misspellings[] = {
        {"AnimatorParameterBinderBehaviour: {broadcaster: /Source, parameterBindings: [[onn, Bool, true]]}",
         "'onn' is not a parameter of its animator; did you mean 'on'?"},
        {"Button: {clicked: 'AnimatorStateBroadcasterBehaviour.ToggleBool(no)'}",
         "'no' is not a parameter of its animator; did you mean 'on'?"},
        {"AnimatorStateBinderBehaviour: {broadcaster: /Source, stateBindings: [[Onn, OnEnter, [prevent, Bool, true]]]}",
         "'Onn' is not a state of its animator; did you mean 'On'?"},
        {"AnimatorStateBinderBehaviour: {broadcaster: /Source, stateBindings: [[[On, 0], OnExit, [prevnt, Bool]]]}",
         "'prevnt' is not a parameter of its animator; did you mean 'prevent'?"},
        {"TrellonToggleAnimatorParameterSetterBehaviour: {setter: /Source, parameter: [dismis, Trigger]}",
         "'dismis' is not a parameter of its animator; did you mean 'dismiss'?"},
    };
    // A bad name both throws out of the load and leaves one entry in `exceptions`. The list is
    // cleared after each case because `ElementsAre` with one matcher demands exactly one entry, so
    // a leftover would fail the next case.
    for (const auto& [components, fault] : misspellings) {
        EXPECT_THROW(LoadParts(components), std::runtime_error);
        EXPECT_THAT(exceptions, ElementsAre(testing::HasSubstr(fault)));
        exceptions.clear();
    }
}

// Code looks up once the states that it waits for, and compares them with those reported; a state that the animator
// does not report fails there, with the nearest name.
TEST_F(UiKitTest, AStateThatCodeLooksUpIsTheOneReportedAndAMisspeltOneFailsThere) {
    LoadObjects("- {name: Source, template: ui/part}");
    const SerializableStateReference on = Source().State("On");
    std::vector<bool> isOn;
    Source().AnimatorEnteredState.Subscribe(this, [&](auto& args) { isOn.push_back(args.State == on); });
    Source().SetBoolTrue("on");
    RunSeconds(1);
    // Entering Appearing gives false and entering On gives true. The starting state Off adds
    // nothing here, as it goes to `AnimatorStartedInState` instead.
    EXPECT_THAT(isOn, ElementsAre(false, true));
    constexpr std::string_view kShownOrOn[] = {"Shown", "On"};
    // A name that the animator does not report is dropped as long as another one matches: of Shown
    // and On, the result is On alone. The lookup throws when none of the names matches, as
    // `kMisspelt` shows below.
    EXPECT_THAT(Source().StatesAmong(kShownOrOn), ElementsAre(on));

    constexpr std::string_view kMisspelt[] = {"Of", "Shown"};
    // `std::function` gives lambdas of different types one element type, so that they fit in the
    // same array.
    const std::pair<std::function<void()>, const char*> misspellings[] = {
        {[&] { Source().State("Of"); }, "has no state 'Of' in layer 0; did you mean 'Off'?"},
        {[&] { Source().State("On", 1); }, "has no layer 1"},
        {[&] { Source().StatesAmong(kMisspelt); }, "reports none of the states 'Of', 'Shown'; did you mean 'Off'?"},
    };
    for (const auto& [write, message] : misspellings) {
        // Both parts are required, so a message has to say that an animator is at fault as well as
        // what is wrong with it.
        EXPECT_THAT(write, testing::ThrowsMessage<std::invalid_argument>(
                               testing::AllOf(testing::HasSubstr("the animator of "), testing::HasSubstr(message))));
    }
}

TEST_F(UiKitTest, BindersCopyParametersAndAnyReportCancelsADelayedSet) {
    // The final `true` of the parameter binding inverts the copied value. The final 1 of the state
    // binding is a delay in seconds, counted from the entry to On.
    LoadParts(R"(
    AnimatorParameterBinderBehaviour: {broadcaster: /Source, parameterBindings: [[on, Bool, true]]},
    AnimatorStateBinderBehaviour:
      {broadcaster: /Source, stateBindings: [[On, OnEnter, [prevent, Bool, true], true, 1]]})");
    Source().SetBoolTrue("on");
    RunSeconds(1);
    // On was reached through Appearing, so it has lasted less than the full second when `on` is
    // taken back. The report of the next state cancels the pending set, and `prevent` stays false
    // even after another second. The inverted copy has no delay: Source's false has become
    // Receiver's true.
    Source().SetBoolFalse("on");
    RunSeconds(1);
    EXPECT_TRUE(Receiver().GetBool("on"));
    EXPECT_FALSE(Receiver().GetBool("prevent"));

    Source().SetBoolTrue("on");
    // Half a second more than the delay leaves room for the animation into On, so the delayed set
    // now happens.
    RunSeconds(1.5f);
    EXPECT_FALSE(Receiver().GetBool("on"));
    EXPECT_TRUE(Receiver().GetBool("prevent"));
}

TEST_F(UiKitTest, BindersThatRepeatEachOtherStopAtTheEchoAndNoneRepeatsItself) {
    // A and B copy from each other without inverting, which ends once a value arrives that is
    // already there. Self would listen to its own broadcaster and invert, so each set would call
    // for the opposite one and never settle; that binding is refused with a log line.
    LoadObjects(R"(
- {name: A, template: ui/part, AnimatorParameterBinderBehaviour: {broadcaster: /B, parameterBindings: [[on, Bool, false]]}}
- {name: B, template: ui/part, AnimatorParameterBinderBehaviour: {broadcaster: /A, parameterBindings: [[on, Bool, false]]}}
- {name: Self, template: ui/part, AnimatorParameterBinderBehaviour: {broadcaster: ., parameterBindings: [[on, Bool, true]]}})");
    EXPECT_TRUE(Logged("a parameter binder cannot listen to its own broadcaster"));
    At<Broadcaster>("A").SetBoolTrue("on");
    // No frame runs between the set and this check, so the copy has to be made within the call
    // that sets the parameter.
    EXPECT_TRUE(At<Broadcaster>("B").GetBool("on"));
    At<Broadcaster>("B").SetBoolFalse("on");
    EXPECT_FALSE(At<Broadcaster>("A").GetBool("on"));
    At<Broadcaster>("Self").SetBoolTrue("on");
    EXPECT_TRUE(At<Broadcaster>("Self").GetBool("on"));
}

TEST_F(UiKitTest, AStateEventNeedsItsStateToLast) {
    LoadParts(R"(OnStateEnteredEvent:
      {broadcaster: /Source, stateName: On, secondsDelay: 1, onStateEntered: '/Flag:SetActive(true)'})");
    Source().SetBoolTrue("on");
    RunSeconds(1);
    // The same timing as for the delayed binder: On is left before its second is up, so the event
    // must not fire late.
    Source().SetBoolFalse("on");
    RunSeconds(1);
    EXPECT_FALSE(At("Flag").IsActive());

    Source().SetBoolTrue("on");
    RunSeconds(1.5f);
    EXPECT_TRUE(At("Flag").IsActive());
}

TEST_F(UiKitTest, AStartOnlyEventIgnoresLaterEntriesAndATagEventGoesByTag) {
    LoadParts(R"(
    OnStateEnteredEvent: {broadcaster: /Source, stateName: Off, eventTrigger: OnlyStartingState,
      onStateEntered: '/Flag:SetActive(true)'},
    OnTransitionTagEnteredEvent: {broadcaster: /Source, tag: DidAnimateIn,
      onStateEntered: 'AnimatorStateBroadcasterBehaviour.SetBoolTrue(prevent)'})");
    // The start in Off is enough for the first event. The start does not set `prevent`, because
    // that waits for a state tagged DidAnimateIn.
    RunFrames(3);
    EXPECT_TRUE(At("Flag").IsActive());
    EXPECT_FALSE(Receiver().GetBool("prevent"));

    // Flag is switched off again so that a second firing would show. Source then goes to On and
    // returns to Off, and that later entry must leave Flag inactive.
    At("Flag").SetActive(false);
    Source().SetBoolTrue("on");
    RunSeconds(1);
    EXPECT_TRUE(Receiver().GetBool("prevent"));
    Source().SetBoolFalse("on");
    RunSeconds(1);
    EXPECT_FALSE(At("Flag").IsActive());
}

TEST_F(UiKitTest, APressFlipsItsBoolAndAToggleSetsOnlyWhenSwitchedToItsState) {
    LoadObjects(R"(
- name: Source
  Animator: {machine: {parameters: {lit: false, level: 0}, states: {Idle: }}}
  AnimatorStateBroadcasterBehaviour:
- {name: Flag, active: false}
- name: Switch
  Toggle: {isOn: false, valueChanged: '/Flag:SetActive(true)'}
- name: UI
  Canvas:
  children:
    - name: Pad
      Rect: {size: 200}
      TrellonButtonAnimatorParameterSetterBehaviour:
        setter: /Source
        events: [{sendOn: OnPointerDown, type: Bool, name: lit}, {sendOn: OnPointerUp, type: Int, name: level, intVlaue: 3}]
      TrellonToggleAnimatorParameterSetterBehaviour:
        {setter: /Source, toggle: /Switch, sendIf: false, parameter: {name: level, type: Int, intValue: 7}})");
    const auto& animator = At<Engine::Animator>("Source");
    const auto point = [&](Engine::PointerAction action) {
        // The action is queued, and the frame that follows delivers it, so each call ends with the
        // press or release already handled.
        Engine::Use<Engine::Input>().QueuePointer(action, 0, {360, 640});
        RunFrames();
    };
    point(Engine::PointerAction::Press);
    EXPECT_TRUE(animator.GetBool("lit"));
    EXPECT_EQ(animator.GetInt("level"), 0);
    point(Engine::PointerAction::Release);
    EXPECT_EQ(animator.GetInt("level"), 3);
    // The Bool entry gives no value and flips the parameter instead: the first press took `lit`
    // from false to true, and this one takes it back.
    point(Engine::PointerAction::Press);
    EXPECT_FALSE(animator.GetBool("lit"));

    auto& toggle = At<Engine::Toggle>("Switch");
    // With `sendIf: false`, switching on sends nothing and `level` keeps the 3 from the release.
    // Switching off then sends 7.
    toggle.SetIsOn(true);
    EXPECT_EQ(animator.GetInt("level"), 3);
    toggle.SetIsOn(false);
    EXPECT_EQ(animator.GetInt("level"), 7);

    // Gone, it leaves the toggle what data wired to it.
    At("UI/Pad").Destroy();
    RunFrames();
    toggle.SetIsOn(true);
    EXPECT_TRUE(At("Flag").IsActive());
}

TEST_F(UiKitTest, SceneEventsComeWithTheSceneAndAtOnceIfItIsAlreadyAbsent) {
    AddScene("Extra", "- {name: Thing}");
    LoadObjects(R"(
- {name: Loaded, active: false}
- {name: Unloaded, active: false}
- name: Watch
  OnSceneLoadedEvent: {sceneName: Extra, onSceneLoaded: '/Loaded:SetActive(true)'}
  OnSceneUnloadedEvent: {sceneName: Extra, secondsDelay: 0.5, onSceneUnloaded: '/Unloaded:SetActive(true)'})");
    EXPECT_FALSE(At("Loaded").IsActive());
    // Extra is known but not loaded, so the unloaded event has fired already, without waiting for
    // its `secondsDelay`.
    EXPECT_TRUE(At("Unloaded").IsActive());

    // Reset, so that the real unloading below can be seen. That one does wait: nothing after two
    // frames, then the event once half a second more has passed.
    At("Unloaded").SetActive(false);
    world.LoadScene("Extra");
    RunFrames(2);
    EXPECT_TRUE(At("Loaded").IsActive());
    world.UnloadScene("Extra");
    RunFrames(2);
    EXPECT_FALSE(At("Unloaded").IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(At("Unloaded").IsActive());
}

TEST_F(UiKitTest, ASliderEntryFlipsItsBoolWhenItsComparisonHolds) {
    LoadParts(R"(Slider: {}, TrellonSliderAnimatorParameterSetterBehaviour: {slider: ., setter: /Source, events:
      [{sendOn: OnValueChanged, type: Bool, name: on, relationalOperator: GreaterThan, compairsonValue: 0.5}]})");
    // The comparison is strict and a match flips the bool rather than setting it: 0.5 does not
    // match, 0.6 flips it to true, 0.2 leaves it, and 0.9 flips it back to false. The first
    // element spells out `std::pair` so that the type of the list can be deduced; the braced ones
    // follow it.
    for (const auto& [value, expected] : {std::pair(0.5f, false), {0.6f, true}, {0.2f, true}, {0.9f, false}}) {
        At<Engine::Slider>("Receiver").SetValue(value);
        EXPECT_EQ(Source().GetBool("on"), expected) << value;
    }
}

TEST_F(UiKitTest, AnAnimatorsParametersAreListedWithTheirInitialValues) {
    LoadObjects("- {name: Part, Animator: {machine: {parameters: {lit: true}, states: {Idle}}}}");
    // `lit` is declared true because a false would look the same as a value that was never filled
    // in.
    const auto parameters = Utilities::AnimatorUtils::GetSerializableParameters(&At<Engine::Animator>("Part"));
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].Name, "lit");
    EXPECT_TRUE(parameters[0].BoolValue);
}

TEST_F(UiKitTest, TheReferencesOfAnAnimatorAreItsReportedStatesInEveryLayer) {
    LoadObjects(R"(- name: Part
  Animator:
    machine:
      states: {Idle: {}, Hidden: {silent: true}}
      layers: [{states: {Glow: {}}}, {silent: true, states: {Quiet: {}}}])");
    // The machine's own states are layer 0 and the entries under `layers` count from 1, so Glow is
    // in layer 1. The silent state Hidden and the state Quiet of the silent layer are left out.
    // The comparison is of vectors, so the order counts too.
    const std::vector<SerializableStateReference> expected = {{"Idle", 0}, {"Glow", 1}};
    EXPECT_EQ(Utilities::AnimatorUtils::GetStateReferences(&At<Engine::Animator>("Part")), expected);
    EXPECT_THAT(Utilities::AnimatorUtils::GetStateReferences(nullptr), testing::IsEmpty());
}

}  // namespace
}  // namespace UiTrellon
