/*
 * Imports tables of texts from strings and checks which source answers for a key. The rows
 * exercise the CSV rules, faulty tables must name the line at fault, and the data folder's own
 * texts are checked too.
 */
#include "engine/device/localization.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

struct LocalizationTest : Testing::WorldTest {
    Localization& texts = Use<Localization>();
};

TEST_F(LocalizationTest, ATextComesFromTheLanguageThenTheFirstThenTheDataFolder) {
    // The table has a byte order mark, a comment with a lone quote, a blank line, and a quoted
    // field with a comma, doubled quotes and a real line break. The row "one" has no Polish field,
    // so English answers.
    texts.Import("\xEF\xBB\xBFKey,English,Polish\r\n# note, \"\r\n\r\nboth,Yes,Tak\r\none,\"A, \"\"b\"\"\nc\\nd\"",
                 "t.csv");
    texts.SetLanguage("Polish");
    EXPECT_EQ(texts.Localize("both"), "Tak");
    EXPECT_EQ(texts.Localize("one"), "A, \"b\"\nc\nd");
    EXPECT_EQ(texts.Localize("dialog_got_it"), "Got it");
    EXPECT_EQ(texts.Localize("no_such_key"), "no_such_key");
    EXPECT_TRUE(Logged("Failed to localize key no_such_key"));
}

TEST_F(LocalizationTest, AFaultyTableNamesItsLineAndChangesNothing) {
    texts.Import("Key,English\na,kept", "t.csv");
    const std::pair<const char*, const char*> cases[] = {
        {"<html>", "t.csv:1:"},
        {"Key,English\na,\"two\nlines\"\nb,bare, comma", "t.csv:4:"},
        {"Key,English\na,\"open", "t.csv:2:"},
        {"Key,English\na,\"shut\" more", "t.csv:2:"},
        {"Key,English\na,one\na,other", "t.csv:3:"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { texts.Import(each.first, "t.csv"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(each.second)));
    }
    EXPECT_EQ(texts.Localize("a"), "kept");
}

TEST_F(LocalizationTest, TheDataFoldersTextsAreSoundAndAThoroughReadRefusesOtherKeys) {
    EXPECT_THAT(texts.DataFaults(), testing::IsEmpty());
    const DataNode unknown = DataNode::Parse("no_such_key", "scene.yaml");
    EXPECT_NO_THROW(ReadData<TextKey>(unknown));
    EXPECT_THROW(ReadData<TextKey>(unknown, {.thorough = true}), DataError);
}

}  // namespace
}  // namespace Engine
