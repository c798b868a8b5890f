/*
 * Breaks, shrinks and kerns short texts, taking its box widths from MeasureText so that the cases
 * do not depend on one font's exact metrics.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const auto& line : layout.Lines()) {
        lines.emplace_back();
        for (const auto& glyph : line.glyphs) {
            lines.back() += glyph.character;
        }
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndInsideOnlyThoseThatCannotFit) {
    // The box holds six m's and a space. Eight m's in one word therefore break after the sixth,
    // while a break between words drops both spaces there, and a cut-off UTF-8 sequence becomes a
    // single U+FFFD.
    const float width = MeasureText("mmm mmm", {}).x;
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"mmm mmm", {U"mmm mmm"}},     {"mmm mmm  mmm", {U"mmm mmm", U"mmm"}}, {"mmmmmmmm", {U"mmmmmm", U"mm"}},
        {"a\n\nb", {U"a", U"", U"b"}}, {"40° \xE2\x82", {U"40° \uFFFD"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(TextLayout(text, {.wrap = true}, {width, kUnbounded})), lines) << text;
    }
}

TEST(TextLayout, ShrinksToFitButNoFurtherThanItsLeastSize) {
    const TextStyle style{.size = 56, .minSize = 28};
    const float width = MeasureText("Updating your robot", style).x;

    EXPECT_EQ(TextLayout("Updating your robot", style, {width, 100}).FontSize(), 56);
    // The lower bound matters too: a layout that dropped straight to the least size would also
    // fit.
    EXPECT_THAT(TextLayout("Updating your robot", style, {width * 0.7f, 100}).Size().x,
                testing::AllOf(testing::Le(width * 0.7f), testing::Gt(width * 0.65f)));
    EXPECT_EQ(TextLayout("Updating your robot", style, {10, 100}).FontSize(), 28);
}

TEST(TextLayout, Kerns) {
    EXPECT_LT(MeasureText("AV", {}).x, MeasureText("A", {}).x + MeasureText("V", {}).x - 1);
}

}  // namespace
}  // namespace Engine
