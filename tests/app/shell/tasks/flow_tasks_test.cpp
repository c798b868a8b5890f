/*
 * Runs small state graphs written as YAML and judges the shell's graph tasks and conditions by the
 * state the graph ends up in. A state's do list holds tasks, and its to map holds the conditions
 * for leaving it, where done means that the tasks have finished. Run loads a graph on an object
 * with a scene flow controller, Send raises a global event and lets frames pass, and State tells
 * where the graph stands.
 */
#include "app/shell/flow/ui_flow.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/graph/graph_owner.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using testing::ElementsAre;

class FlowTasksTest : public Testing::WorldTest {
protected:
    // The components are spliced in just before GraphOwner, so text given here has to end with a
    // comma and a space.
    void Run(const std::string& graph, const std::string& components = "") {
        LoadObjects("- {name: Flow, SceneFlowControllerSingletonBehaviour: , " + components +
                    "GraphOwner: {graph: " + graph + "}}");
    }

    std::string State() { return std::string(At<Engine::GraphOwner>("Flow").CurrentState()); }

    void Send(const std::string& name, const std::string& value = "") {
        Engine::GraphOwner::SendGlobalEvent(name, value);
        RunFrames();
    }
};

TEST_F(FlowTasksTest, ReloadingTakesTheGameAndTheHudOutBeforeBringingThemBack) {
    AddScene("Game", "- {name: Ball}");
    AddScene("GameHUD", "- {name: Score}");
    world.LoadScene("Game");
    world.LoadScene("GameHUD");
    RunFrames();
    std::vector<std::string> changes;
    Engine::Tracked listener;
    // Subscribed before the graph is loaded, so that the unloading which its first state asks for
    // can't be missed. Loading is subscribed to after Run, which keeps the graph's own objects out
    // of the record.
    world.SceneUnloaded.Subscribe(&listener, [&](const std::string& name) { changes.push_back("-" + name); });

    Run(R"({states: {A: {do: [ReloadScene: Game], to: {B: {SceneUnloaded: GameHUD}}},
                     B: {to: {C: [SceneIsCurrentlyLoaded: Game, not SceneFlowControllerIsInTransition]}}, C: }})");
    world.SceneLoaded.Subscribe(&listener, [&](Engine::Scene& scene) { changes.push_back("+" + scene.Name()); });
    RunFrames(12);

    EXPECT_THAT(changes, ElementsAre("-Game", "-GameHUD", "+Game", "+GameHUD"));
    EXPECT_EQ(State(), "C");
}

// The any transition starts Parse afresh at each Text event, and both parsers try the same text. "
// TRUE " sets the flag while the number stays 0, so the graph falls back to Idle. "2.5" sets the
// number and leaves the flag true, giving Both. "2,75" and the empty text change neither, so Both
// holds, until "false" clears the flag.
TEST_F(FlowTasksTest, ATextThatDoesNotParseLeavesTheVariable) {
    Run(R"({variables: {text: "", flag: false, number: 0},
            states: {Idle: , Parse: {do: [ParseBoolFromString: [$text, $flag], ParseFloatFromString: [$text, $number]],
                                     to: {Both: [$flag, Compare: [$number, "==", 2.5]], Idle: done}}, Both: },
            any: {Parse: {Event: {name: Text, into: $text}}}})");
    const std::pair<const char*, const char*> steps[] = {
        {" TRUE ", "Idle"}, {"2.5", "Both"}, {"2,75", "Both"}, {"", "Both"}, {"false", "Idle"}};
    for (const auto& [text, state] : steps) {
        Send("Text", text);
        EXPECT_EQ(State(), state) << text;
    }
}

// A's condition gives no reason, so a refusal is no obstacle to leaving it. B names "accepted":
// the refused round therefore ends in B, and the accepted one goes on to C.
TEST_F(FlowTasksTest, ADismissalCountsOnlyWithTheAwaitedReason) {
    world.Data().AddDocument("element.template.yaml", "UiFlowBehaviour:");
    Run(R"({states: {A: {to: {B: {UiElementFactoryDismissed: {uiElementFactory: ., evaluateInitialState: true}}}},
                     B: {to: {C: {UiElementFactoryDismissed: [., accepted]}}}, C: }})",
        "UiFlowFactoryBehaviour: {sourcePrefab: 'template:element', parentTransform: .}, ");
    auto& factory = At<UiFlowFactoryBehaviour>("Flow");

    for (const auto& [reason, state] : {std::pair{"refused", "B"}, {"accepted", "C"}}) {
        factory.ShowUiElement();
        factory.DismissUiElement(reason);
        RunFrames(3);
        EXPECT_EQ(State(), state);
    }
}

// The state that the condition waits for is one of the animator it watches, or the graph fails where it is loaded.
TEST_F(FlowTasksTest, AnEnteredStateHoldsWhenItIsEnteredAndAMisspeltOneFailsAtLoad) {
    const auto run = [&](const std::string& state) {
        LoadObjects(
            "- {name: Part, template: ui/part}\n- {name: Flow, GraphOwner: {graph: {states: {A: {to: {B: "
            "{AnimatorEnteredState: {animatorStateBroadcaster: /Part, targetStateName: " +
            state + "}}}}, B: }}}}");
    };
    EXPECT_THROW(run("Onn"), std::runtime_error);
    EXPECT_THAT(exceptions, ElementsAre(testing::HasSubstr(
                                "Test1.scene.yaml:4: 'Onn' is not a state of its animator; did you mean 'On'?")));
    // The failure was expected and has been checked; emptying the list keeps it apart from the
    // second load.
    exceptions.clear();

    run("On");
    // Sets off the animator's way to On; the graph moves to B once that state is entered.
    At<UiTrellon::AnimatorStateBroadcasterBehaviour>("Part").SetBoolTrue("on");
    RunSeconds(1);
    EXPECT_EQ(State(), "B");
}

}  // namespace
}  // namespace ZorvikVune
