#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/reader.h"

namespace Engine {
namespace {

// How many triangles a row of five unit squares, side by side along x from 0 to 5, adds when the window's clip
// starts or ends at `x` pixels, at 100 pixels a unit.
size_t TrianglesWithClip(Box clip) {
    Mesh mesh;
    mesh.Read(DataNode::Parse("{size: 1, position: [0.5, 0.5, 0]}", "square.yaml"), {});
    DrawList list;
    Atlas atlas;
    Painter painter(list, atlas, {1000, 1000});
    painter.Clip(clip);
    painter.Scale(100);
    for (int square = 0; square < 5; ++square) {
        const Painter::Scope scope(painter);
        painter.Translate({static_cast<float>(square), 0});
        painter.DrawMesh(mesh, kWhite);
    }
    return list.Indices().size() / 3;
}

TEST(Painter, AMeshFaceWhollyBeyondTheClipAddsNothingButOneReachingIntoItKeepsItsSmoothEdges) {
    const size_t all = TrianglesWithClip({{0, 0}, {1000, 1000}});
    ASSERT_GT(all, 0);
    ASSERT_EQ(all % 5, 0);
    const size_t square = all / 5;
    // From 250 pixels on, the first two squares lie beyond the clip, the third reaches into it.
    EXPECT_EQ(TrianglesWithClip({{250, 0}, {1000, 1000}}), 3 * square);
    // Half a pixel short of a square's edge, its smoothing band still shows, and so the square is kept.
    EXPECT_EQ(TrianglesWithClip({{200.5f, 0}, {1000, 1000}}), 4 * square);
    EXPECT_EQ(TrianglesWithClip({{0, 0}, {299.5f, 1000}}), 4 * square);
    EXPECT_EQ(TrianglesWithClip({{0, 200}, {1000, 1000}}), 0);
}

}  // namespace
}  // namespace Engine
