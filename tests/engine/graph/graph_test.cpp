/*
 * Runs small state graphs, written as YAML, in a test world and checks which states they reach and
 * what their actions write down. Load adds a graph document and returns the GraphOwner that runs
 * it; a test then sends events, rings the bell or lets time pass, and looks at the current state
 * and the notes. Two tasks serve as probes: an action that appends to the shared notes, and a
 * condition that answers when the shared bell rings. The last two tests look at graphs that must
 * be refused when they are read.
 */
#include "engine/animation/animator.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> notes;
// Outlives each test, so a condition must take its subscription back, or a later ring would call
// into a task that is gone.
Event<> bell;

class NoteActionTask final : public ActionTask {
public:
    // A list in a graph fills the fields in this order: [b, false] sets the text to b and leaves
    // the action running.
    static void Describe(Schema<NoteActionTask>& schema) {
        schema.Field("text", &NoteActionTask::_text).Field("ends", &NoteActionTask::_ends);
    }

private:
    // A message that is not empty means failure: it is logged, Execute is not reached and the
    // state's later actions are skipped.
    std::string Initialize() override { return _text.Get() == "broken" ? "It is broken." : ""; }

    void Execute() override {
        notes.push_back(_text.Get());
        // Without EndAction the action goes on running and holds back those after it.
        if (_ends) {
            EndAction();
        }
    }

    void WhenStopped() override {
        // Only a note that does not end by itself tells of its stop, so the lists expected below
        // have no such line for the others.
        if (!_ends) {
            notes.push_back("stopped");
        }
    }

    Variable<std::string> _text;
    bool _ends = true;
};

class BellRangConditionTask final : public ConditionTask {
    void WhenEnabled() override {
        // Subscribed only while enabled, so a ring before the state is entered goes unheard. The
        // task is the key by which WhenDisabled unsubscribes.
        bell.Subscribe(this, [this] { Yield(); });
    }

    void WhenDisabled() override { bell.UnsubscribeAll(this); }
};

// Graphs name these tasks without their endings, as Note and BellRang.
REGISTER_TASK(NoteActionTask);
REGISTER_TASK(BellRangConditionTask);

class GraphTest : public Testing::WorldTest {
protected:
    GraphOwner& Load(const std::string& graph) {
        // Emptied before loading, because the first state's actions have already begun when this
        // returns.
        notes.clear();
        world.Data().AddDocument("test.graph.yaml", graph);
        LoadObjects("- {name: G, GraphOwner: test, children: [{name: Lamp}]}");
        return At<GraphOwner>("G");
    }
};

TEST_F(GraphTest, RunsActionsInTurnAndStopsTheRunningOneOnLeaving) {
    GraphOwner& graph = Load(R"(
states:
  First:
    do: [Note: a, Wait: 1, Call: Lamp:SetActive(false), Note: [b, false], Note: never]
    exit: [Note: exit]
    to: {Second: {either: [done, After: 2]}}
  Second: {do: [Note: broken, Note: skipped], to: {Third: failed}}
  Third:
)");
    EXPECT_THAT(notes, ElementsAre("a"));
    // After 1.5 seconds the wait of 1 is over and b is running without end, so done does not hold
    // and After: 2 is still to come.
    RunSeconds(1.5f);
    EXPECT_FALSE(At("G/Lamp").IsActive());
    EXPECT_EQ(graph.CurrentState(), "First");

    RunSeconds(1);
    // After 2.5 seconds First has been left: the running b is stopped before the exit action notes
    // its text. In Second the broken note fails, which answers failed and leads to Third.
    EXPECT_THAT(notes, ElementsAre("a", "b", "stopped", "exit"));
    EXPECT_EQ(graph.CurrentState(), "Third");
    EXPECT_TRUE(Logged("It is broken."));
}

TEST_F(GraphTest, OffersEachEventOfAFrameInTurnAndDropsTheUnwanted) {
    GraphOwner& graph = Load(R"(
variables: {text: ""}
states:
  Idle: {to: {Armed: {Event: [Mode, Arm]}}}
  Armed: {to: {Idle: {Event: Reset}}}
  Echo: {do: [Note: $text]}
any: {Echo: {Event: {name: Say, into: $text}}}
)");
    // Idle has no use for this event. If it were kept, it would lead Armed back to Idle.
    graph.SendEvent("Reset");
    graph.SendEvent("Mode", "Other");
    graph.SendEvent("Mode", "Arm");
    RunFrames(2);
    EXPECT_EQ(graph.CurrentState(), "Armed");

    // The copy hears only the global event, while the original takes both and enters Echo again
    // from Echo: one, all, and the copy's all.
    Instantiate(At("G"));
    RunFrames();
    graph.SendEvent("Say", "one");
    GraphOwner::SendGlobalEvent("Say", "all");
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("one", "all", "all"));
}

TEST_F(GraphTest, LetsAYieldedAnswerLapse) {
    GraphOwner& graph = Load(R"(
states:
  Deaf: {to: {Listening: {Event: Listen}}}
  Listening: {to: {Heard: [After: 1, BellRang]}}
  Heard:
)");
    bell.Raise();
    graph.SendEvent("Listen");
    RunFrames(2);
    // Heard needs both conditions at once. This ring comes before After: 1 holds and is not
    // remembered, so the passing of time alone does not lead on.
    bell.Raise();
    RunSeconds(2);
    EXPECT_EQ(graph.CurrentState(), "Listening");

    bell.Raise();
    RunFrames();
    EXPECT_EQ(graph.CurrentState(), "Heard");
}

TEST_F(GraphTest, GoesRoundALoopOnlyOnceAFrameAndStartsAnewWhenEnabled) {
    GraphOwner& graph = Load(R"(
variables: {count: 0, looping: true}
states:
  Start: {do: [Note: start, Set: [$count, 3]], to: {Ping: {Compare: [$count, ">", 2]}}}
  Ping: {to: {Pong: $looping}}
  Pong: {to: {Ping: not failed}}
)");
    // Ping and Pong each have a way out that holds at once, so following them without a limit
    // would never finish the frame.
    RunFrames(3);
    graph.SetEnabled(false);
    EXPECT_EQ(graph.CurrentState(), "");
    graph.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("start", "start"));
}

TEST_F(GraphTest, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> faults[] = {
        {"{do: [Sing]}", "no action 'Sing'"},    {"{to: {A: Note}}", "no condition 'Note'"},
        {"{to: {B: done}}", "no state 'B'"},     {"{do: [Note: $missing]}", "no variable '$missing'"},
        {"{do: [Note: $flag]}", "another kind"}, {"{do: [Note: {txt: a}]}", "no field 'txt'"},
    };
    int count = 0;
    for (const auto& [state, message] : faults) {
        const std::string name = fmt::format("fault{}", ++count);
        // The faulty state stands on the third line, which the error has to name.
        world.Data().AddDocument(name + ".graph.yaml",
                                 fmt::format("variables: {{flag: true}}\nstates:\n  A: {}", state));
        world.Data().AddDocument(name + ".template.yaml", "GraphOwner: " + name);
        EXPECT_THAT([&] { world.Template(name); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                       HasSubstr(name + ".graph.yaml:3"), HasSubstr(message))));
    }
}

// A graph is checked against the objects around it when its file is read. Each owner reads its graph again where it is
// made, and a copy put elsewhere may find other objects there: a call that the new place cannot answer fails where the
// copy is made, not when the call is made.
TEST_F(GraphTest, ACallThatACopyCannotAnswerWhereItIsPutFailsWhereTheCopyIsMade) {
    world.Data().AddDocument("bright.animator.yaml", "states: {Dark, Glow}");
    world.Data().AddDocument("dim.animator.yaml", "states: {Dark, Glw}");
    LoadObjects(R"yaml(
- {name: Bright, Animator: bright, children: [{name: Switch, GraphOwner: {graph: {states: {A: {do: [Call: "..:Animator.Play(Glow)"]}}}}}]}
- {name: Dim, Animator: dim})yaml");
    EXPECT_TRUE(At<Animator>("Bright").IsInState("Glow"));

    // From under Dim, the path .. leads to an animator that has no Glow.
    Instantiate(At("Bright/Switch"), &At("Dim"));
    EXPECT_THAT(
        exceptions,
        ElementsAre(AllOf(HasSubstr("/Dim/Switch"),
                          HasSubstr(".scene.yaml:4: 'Glow' is not a state of its animator; did you mean 'Glw'?"))));
    exceptions.clear();
    RunFrames(2);
    EXPECT_TRUE(At<Animator>("Dim").IsInState("Dark"));
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
}  // namespace Engine
