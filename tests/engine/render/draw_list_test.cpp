#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Kind = DrawList::Kind;

// A square of ten pixels, so far along the bottom of the window.
struct Square {
    Kind kind;
    float x;
};

// Where the squares begin, run by run, in the order in which they are drawn.
std::vector<std::vector<float>> Joined(std::initializer_list<Square> squares) {
    DrawList list;
    for (const auto& [kind, x] : squares) {
        list.Use(kind, {{0, 0}, {100, 100}});
        list.AddQuad({{{{x, 0, 0, 1}}, {{x + 10, 0, 0, 1}}, {{x + 10, 10, 0, 1}}, {{x, 10, 0, 1}}}});
    }
    list.JoinRuns();
    std::vector<std::vector<float>> runs(list.Runs().size());
    for (size_t run = 0; run < runs.size(); ++run) {
        for (size_t i = 0; i < list.IndicesOf(run).size(); i += 6) {
            runs[run].push_back(list.Vertices()[list.IndicesOf(run)[i]].position.x);
        }
    }
    return runs;
}

TEST(DrawList, JoinsLikeRunsButNeverPutsOneUnderWhatItCovered) {
    using Runs = std::vector<std::vector<float>>;
    EXPECT_EQ(Joined({{Kind::Shape, 0}, {Kind::Textured, 1}, {Kind::Shape, 20}, {Kind::Textured, 21}}),
              (Runs{{0, 20}, {1, 21}}));
    EXPECT_EQ(Joined({{Kind::Shape, 0}, {Kind::Textured, 15}, {Kind::Shape, 20}}), (Runs{{0}, {15}, {20}}));
}

}  // namespace
}  // namespace Engine
