/*
 * Checks how YAML text becomes a Recipe, and which messages come back when the text is wrong. Read
 * parses a text against one shared set of instruments, while ErrorOf calls Read and turns an
 * exception into its message. The tests compare section times, categories and loudness targets,
 * then look for expected fragments in the messages.
 */
#include "tools/sound_maker/recipe.h"

#include <gtest/gtest.h>

namespace SoundMaker {
namespace {

const Engine::DataNode kInstruments =
    Engine::DataNode::Parse("kick: {pitch: 60, length: 0.2}\nhat: {wave: noise, length: 0.05}", "instruments.yaml");

Recipe Read(const std::string& text) {
    return ReadRecipe(Engine::DataNode::Parse(text, "test.sounds.yaml"), kInstruments).value();
}

// An empty result means that nothing was thrown, so a test that looks for a message fails when a
// wrong recipe is accepted.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(SoundRecipes, SectionsSetTheLoopsLengthAndWhereEachLayerPlays) {
    const Recipe recipe = Read(R"(
music: true
tempo: 120
sections: [intro:2, verse:4, intro:1]
layers:
  - {instrument: kick, notes: x...}
  - {instrument: hat, in: intro, notes: x.x.}
  - {instrument: hat, in: [verse, intro], notes: x}
)");
    // At tempo 120 a beat lasts 60 / 120 = 0.5 s, so 2 s is a bar of four beats. The sections add
    // up to 2 + 4 + 1 = 7 bars, or 14 s.
    constexpr double kBarSeconds = 2;
    EXPECT_DOUBLE_EQ(recipe.seconds, 7 * kBarSeconds);
    EXPECT_TRUE(recipe.layers[0].plays.empty());
    ASSERT_EQ(recipe.layers[1].plays.size(), 2u);
    // The intro occurs twice: its first span ends at 4 s, and its second runs from 12 to 14 s.
    EXPECT_DOUBLE_EQ(recipe.layers[1].plays[0].end, 2 * kBarSeconds);
    EXPECT_DOUBLE_EQ(recipe.layers[1].plays[1].start, 6 * kBarSeconds);
    EXPECT_DOUBLE_EQ(recipe.layers[1].plays[1].end, 7 * kBarSeconds);
    // There is a span per matching section, even though the three follow one another without a
    // gap.
    EXPECT_EQ(recipe.layers[2].plays.size(), 3u);
}

TEST(SoundRecipes, EachSoundHasACategoryAndAimsWithinItsBand) {
    EXPECT_EQ(Read("{pitch: 440}").category->name, "cue");
    EXPECT_EQ(Read("{loop: true, pitch: 440}").category->name, "ambience");
    EXPECT_EQ(Read("{music: true, pitch: 440}").category->name, "music");
    const Recipe quiet = Read("{category: ui, loudness: -25, pitch: 440}");
    EXPECT_EQ(quiet.TargetLoudness(), -25);
    EXPECT_EQ(Read("{category: impact, pitch: 440}").TargetLoudness(), -19);
}

TEST(SoundRecipes, MistakesAreTold) {
    const std::pair<const char*, const char*> kCases[] = {
        {"{sections: [intro:4], pitch: 440}", "only a loop has sections"},
        {"{loop: true, sections: [intro], pitch: 440}", "'intro' is not a section such as verse:8"},
        {"{loop: true, sections: [intro:4], layers: [{pitch: 440, in: chorus}]}", "there is no section 'chorus'"},
        {"{category: music, pitch: 440}", "there is no category 'music' for an effect"},
        {"{music: true, category: ui, pitch: 440}", "there is no category 'ui' for music"},
        {"{category: ui, loudness: -18, pitch: 440}", "expected a number from -26 to -22"},
        {"{pitch: 440, vary: 200}", "expected a number from 0 to 100"},
    };
    for (const auto& [recipe, error] : kCases) {
        EXPECT_NE(ErrorOf(recipe).find(error), std::string::npos) << recipe << ": " << ErrorOf(recipe);
    }
}

}  // namespace
}  // namespace SoundMaker
