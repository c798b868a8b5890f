#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>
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

// Seen through a camera at the origin that looks along z, 500 pixels to a unit at a distance of 1.
DrawList::Kind KindOfTube(std::string_view tube, const Mat4& place = Mat4(1)) {
    Mesh mesh;
    mesh.Read(DataNode::Parse(std::string(tube), "tube.yaml"), {});
    DrawList list;
    Atlas atlas;
    Painter painter(list, atlas, {1000, 1000});
    painter.Clip({{0, 0}, {1000, 1000}});
    painter.Translate({500, 500});
    painter.Scale(500);
    Mat4 perspective(1);
    perspective[2][3] = 1;
    perspective[3][3] = 0;
    painter.Apply(perspective * place);
    painter.DrawMesh(mesh, kWhite);
    EXPECT_EQ(list.Runs().size(), 1);
    return list.Runs().empty() ? DrawList::Kind::Flat : list.Runs().front().kind;
}

TEST(Painter, ATubeSeenEndOnFromInsideIsDrawnAsARingAndOtherwiseByItsFaces) {
    using Kind = DrawList::Kind;
    constexpr std::string_view kFar = "{shape: Tube, radius: 1, depth: 0.5, position: [0, 0, 8], shading: 0}";
    EXPECT_EQ(KindOfTube(kFar), Kind::Ring);
    EXPECT_EQ(KindOfTube(kFar, glm::translate(Mat4(1), Vec3(0.5f, 0, 0))), Kind::Ring);
    // Tilted, its rims are not circles on the screen.
    EXPECT_EQ(KindOfTube(kFar, glm::rotate(Mat4(1), 0.2f, Vec3(1, 0, 0))), Kind::Face);
    // From outside, the nearer rim does not hold the other.
    EXPECT_EQ(KindOfTube(kFar, glm::translate(Mat4(1), Vec3(1.5f, 0, 0))), Kind::Face);
    // So near, a ring would take more triangles than the faces.
    EXPECT_EQ(KindOfTube("{shape: Tube, radius: 1, depth: 0.2, position: [0, 0, 1], shading: 0}"), Kind::Face);
    // Not a band: a rim behind the camera, a part of a tube, and rims of two colours.
    EXPECT_EQ(KindOfTube("{shape: Tube, radius: 1, depth: 8, position: [0, 0, 3], shading: 0}"), Kind::Face);
    EXPECT_EQ(KindOfTube("{shape: Tube, radius: 1, depth: 0.5, degrees: 300, position: [0, 0, 8], shading: 0}"),
              Kind::Face);
    EXPECT_EQ(KindOfTube("{shape: Tube, radius: 1, depth: 0.5, position: [0, 0, 8], shading: 0, farColor: [1, 0, 0]}"),
              Kind::Face);
}

}  // namespace
}  // namespace Engine
