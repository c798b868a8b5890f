/*
 * Builds objects from short YAML texts and checks the values, links and error messages that
 * result. The fixture adds a template, pair, whose two Probes point at each other, and the tests
 * load it with overrides, copy it or leave it uncopied. Other tests feed in faulty or oversized
 * data and compare the DataError text, including the file and line it blames.
 */
#include "engine/device/files.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

class Data : public ProbeTest {
protected:
    // In this file a leading slash means the template's own top, so /Inner is the child of
    // whichever object the template becomes, and the child's target / is that object.
    Data() {
        world.Data().AddDocument("pair.template.yaml", R"(
Probe: {number: 1, target: Inner, fired: /Inner:Probe.SetNumber}
children:
  - {name: Inner, Probe: {number: 2, target: /}})");
    }
};

// The scene's /Other is looked up from the scene's top, while the template's /Inner still starts
// at A. The short form Probe#second: 4 sets the number of a second Probe on the same object.
TEST_F(Data, ATemplateTakesOverridesAndEachFileHasItsOwnTop) {
    LoadObjects(R"yaml(
- name: A
  template: pair
  Probe: {fired: ["/Other:Probe#second.SetNumber(9)", "/Other:SetActive(false)"]}
  Inner/Probe: {number: 3}
- {name: Other, Probe: , Probe#second: 4})yaml");
    EXPECT_EQ(At<Probe>("A").number, 1);
    EXPECT_EQ(At<Probe>("A/Inner").number, 3);
    EXPECT_EQ(At<Probe>("A/Inner").target, &At<Probe>("A"));
    EXPECT_EQ(At("Other").GetAll<Probe>().at(1)->number, 4);

    // The overriding list adds to the template's listener instead of replacing it. Inner takes the
    // 7 that is passed, whereas the second Probe gets the 9 written in the data.
    At<Probe>("A").fired.Invoke(7);
    EXPECT_EQ(At<Probe>("A/Inner").number, 7);
    EXPECT_EQ(At("Other").GetAll<Probe>().at(1)->number, 9);
    EXPECT_FALSE(At("Other").IsActive());
}

TEST_F(Data, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    LoadObjects("- {name: A, template: pair, Inner/Probe: {target: /Other}}\n- {name: Other, Probe: }");
    Probe& original = At<Probe>("A");
    original.number = 5;
    // Only listeners that came from data are carried into a copy; this one would fail the test
    // when the copy's event fires.
    original.fired.Subscribe(&original, [] { ADD_FAILURE() << "a listener added by code was copied"; });

    Probe& copy = Instantiate(original);
    copy.fired.Invoke(8);
    EXPECT_EQ(copy.number, 5);
    // The copy's target is its own Inner, so the 8 lands there and the original's Inner keeps the
    // template's 2. Other lies outside what is copied, so that link still leads to the same
    // object.
    EXPECT_EQ(copy.target->number, 8);
    EXPECT_EQ(original.target->number, 2);
    EXPECT_EQ(copy.target->target, &At<Probe>("Other"));
}

TEST_F(Data, ATemplateRunsNothingUntilItIsCopied) {
    Object& pair = world.Template("pair");
    EXPECT_THAT(Journal(), testing::IsEmpty());
    // The callback runs before the first hook, which is why the journal already has the new name
    // in Copy.created.
    Instantiate(pair, nullptr, [](Object& copy) { copy.SetName("Copy"); });
    EXPECT_THAT(Journal(), testing::ElementsAre("Copy.created", "Copy.enabled", "Inner.created", "Inner.enabled"));
}

TEST_F(Data, AFaultGivesFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prob:", "unknown component 'Prob'"},
        {"activ: true", "unknown key 'activ'"},
        {"Probe: {numbr: 1}", "Probe has no field 'numbr'"},
        {"Probe: {number: '1,5'}", "expected a number"},
        {"Probe: {target: /Missing}", "there is no object '/Missing'"},
        {"Probe: {fired: Probe.Pong}", "there is no operation 'Probe.Pong'"},
        {"Probe: {fired: Probe.SetNumber(x)}", "expected a number"},
        {"Probe: {message: Pnig}", "nothing answers the message 'Pnig'"},
        {"Probe: {message: setNumber}", "nothing answers the message 'setNumber'"},
        {"Probe: {heard: Ping}", "nothing answers the message 'Ping'"},
        {"template: missing", "there is no file missing.template.yaml"},
        {"layer: Nowhere", "'Nowhere' is not in layers.yaml"},
        {"position: [1]", "expected 3 numbers"},
    };
    for (const auto& [line, message] : cases) {
        world.Data().AddDocument("faulty.template.yaml", "name: A\n" + line);
        EXPECT_THAT([&] { world.Template("faulty"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("faulty.template.yaml:2: " + message)));
    }
    EXPECT_THROW(DataNode::Parse("a: 1\na: 2", "twice.yaml"), DataError);
    EXPECT_THROW(DataNode::Parse("a: [1", "open.yaml"), DataError);
}

// An object's messages are its components' operations, by their exact names; those of another kind are answered by
// handlers of that kind, here without regard to case.
TEST_F(Data, AMessageThatDataNamesIsOneThatAComponentAnswers) {
    // A null message is allowed and reads as an empty one, which tests as false.
    LoadObjects("- {name: A, Probe: {message: SetNumber, heard: PONG}}\n- {name: B, Probe: {message: ~}}");
    EXPECT_EQ(At<Probe>("A").message.Name(), "SetNumber");
    EXPECT_EQ(At<Probe>("A").heard.Name(), "PONG");
    EXPECT_FALSE(At<Probe>("B").message);
    EXPECT_THAT([&] { ReadData<Message<>>(DataNode::Parse("SetNumbr", "a.yaml")); },
                testing::ThrowsMessage<DataError>(testing::EndsWith("did you mean 'SetNumber'?")));
}

TEST_F(Data, NestingTooDeepSaysSoWhicheverParserFindsIt) {
    for (const size_t depth : {200, 20'000}) {
        // The brackets are balanced, so depth is the only thing wrong with the text.
        EXPECT_THAT([&] { DataNode::Parse(std::string(depth, '[') + std::string(depth, ']'), "deep.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("deep.yaml:1: nested too deeply")))
            << depth;
    }
}

TEST_F(Data, AFileIsBoundInSizeAndInWhatItsAliasesExpandTo) {
    // Each line names the one before it ten times: a million values from seven lines.
    std::string aliases = "a: &a [x, x, x, x, x, x, x, x, x, x]";
    for (char name = 'b'; name < 'h'; ++name) {
        aliases += fmt::format("\n{}: &{} [{}]", name, name,
                               fmt::join(std::vector(10, fmt::format("*{}", static_cast<char>(name - 1))), ", "));
    }
    EXPECT_THAT(
        [&] { DataNode::Parse(aliases, "aliases.yaml"); },
        testing::ThrowsMessage<DataError>(testing::StartsWith("aliases.yaml:5: expected at most 100000 values")));

    // The same through includes, which each alone stay small.
    WriteFile(folder.Path() / "level0.yaml", "[x, x, x, x, x, x, x, x, x, x]");
    // Each level includes the one below once and repeats it by nine aliases, so ten values at
    // level 0 become a million at level 5. The count must therefore carry across files.
    for (int level = 1; level < 6; ++level) {
        WriteFile(folder.Path() / fmt::format("level{}.yaml", level),
                  fmt::format("- &in !include level{}\n{}", level - 1,
                              std::string_view("- *in\n- *in\n- *in\n- *in\n- *in\n- *in\n- *in\n- *in\n- *in")));
    }
    EXPECT_THROW(DataNode::Load(folder.Path() / "level5.yaml", folder.Path()), DataError);

    // Two million characters are about 1,950 KB, well over the limit, although they form a single
    // value.
    WriteFile(folder.Path() / "long.yaml", "a: \"" + std::string(2'000'000, 'x') + "\"");
    EXPECT_THAT(
        [&] { DataNode::Load(folder.Path() / "long.yaml"); },
        testing::ThrowsMessage<DataError>(testing::EndsWith("long.yaml:1: expected a file of at most 1024 KB")));
    // This device yields zeros without end, so reading until the end of the file would never
    // return.
    EXPECT_THAT([] { DataNode::Load("/dev/zero"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("/dev/zero: the file cannot be read")));
}

}  // namespace
}  // namespace Engine
