#include "engine/render/graphics.h"

#include <fstream>

#include "engine/render/mesh.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/data_node.h"
#include "engine/ui/image.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class GraphicsTest : public Testing::WorldTest {
protected:
    struct Probe {
        int x;
        int y;
        Color color;
    };

    Painter& Begin() { return graphics.BeginFrame(kScreenSize, kBlack); }

    void EndAndExpect(std::initializer_list<Probe> probes) {
        graphics.EndFrame();
        for (const auto& [x, y, color] : probes) {
            const Color off = graphics.ReadPixel(x, y) - color;
            EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.04f) << "at " << x << ", " << y;
        }
    }

    Sprite MakeFlag() {
        std::ofstream(folder.Path() / "flag.svg") << R"(<svg viewBox="0 0 20 20">
            <rect width="20" height="20" fill="#00f"/><rect width="20" height="4" fill="#f00"/></svg>)";
        return Sprite::FromFile(folder.Path() / "flag.svg");
    }

    OffscreenContext context{720, 1280};
    Graphics graphics;
};

TEST_F(GraphicsTest, ShapesHaveSmoothEdgesAndObeyClipFadeAndBlending) {
    Painter& painter = Begin();
    painter.DrawBox({{10.5f, 10}, {300, 300}}, {.color = kRed, .radius = 40});
    painter.DrawCircle({500, 150}, 100, {.color = kGreen, .outline = 10});
    painter.DrawArc({500, 500}, 100, 20, 0, 90, kBlue);
    {
        const Painter::Scope scope(painter);
        painter.Translate({100, 100});
        painter.Clip({{0, 0}, {50, 50}});
        painter.Fade(0.5f);
        painter.SetAdditive(true);
        painter.DrawCircle({0, 0}, 200, {.color = kGreen});
    }
    painter.DrawLine({100, 600}, {200, 700}, 10, kWhite);
    EndAndExpect({{9, 150, kBlack},
                  {10, 150, {0.5f, 0, 0}},
                  {11, 150, kRed},
                  {14, 14, kBlack},
                  {149, 149, {1, 0.5f, 0}},
                  {150, 149, kRed},
                  {595, 150, kGreen},
                  {585, 150, kBlack},
                  {571, 571, kBlue},
                  {492, 600, kBlue},
                  {429, 571, kBlack},
                  {150, 650, kWhite}});
}

Mesh MakeMesh(std::string_view yaml) {
    Mesh mesh;
    mesh.Read(DataNode::Parse(std::string(yaml), "mesh.yaml"), {});
    return mesh;
}

// A unit square seen at a slant: w grows from 1 at its left edge to 2 at its right, so that it lies between (200, 200),
// (200, 400), (300, 300) and (300, 200) on the screen.
TEST_F(GraphicsTest, AMeshFadesOutOverThePixelBeyondEachOutlinedEdgeEvenAtASlant) {
    const Mesh square = MakeMesh("{size: 1, position: [0.5, 0.5, 0]}");
    Painter& painter = Begin();
    painter.Translate({200, 200});
    painter.Scale(200);
    Mat4 slant(1);
    slant[0][3] = 1;
    painter.Apply(slant);
    painter.DrawMesh(square, kRed);
    const Color half{0.5f, 0, 0};
    EndAndExpect({{198, 300, kBlack},
                  {199, 300, half},
                  {200, 300, kRed},
                  {299, 250, kRed},
                  {300, 250, half},
                  {301, 250, kBlack},
                  {250, 199, half},
                  {250, 349, kRed},
                  // Its centre lies 0.71 pixels beyond the slanted edge.
                  {250, 350, {0.29f, 0, 0}},
                  {250, 351, kBlack}});
}

// A ring of twelve faces about (360.5, 600.5), whose edge between two of them runs through the middles of the pixels of
// a row: each of those is covered once, by one face or by the other, out to the corners on its rims.
TEST_F(GraphicsTest, TheFacesOfAMeshMeetWithoutACrackOrAnOverlap) {
    const Mesh ring = MakeMesh("{shape: Arc, radius: 1, thickness: 0.5, segments: 12}");
    Painter& painter = Begin();
    painter.Translate({360.5f, 600.5f});
    painter.Scale(200);
    painter.DrawMesh(ring, {1, 0, 0, 0.5f});
    const Color half{0.5f, 0, 0};
    EndAndExpect({{458, 600, kBlack},
                  {460, 600, half},
                  {475, 600, half},
                  {500, 600, half},
                  {530, 600, half},
                  {560, 600, half},
                  {562, 600, kBlack}});
}

// A band of a tube seen end-on, 200 pixels to a unit at a distance of 1, with its rims at distances of 2 and 2.5: the
// ring between circles of 100 and 80 pixels about (360, 640), which fades out over the pixel beyond each.
TEST_F(GraphicsTest, ATubeSeenEndOnCoversTheRingBetweenItsRimsCircles) {
    const Mesh band = MakeMesh("{shape: Tube, radius: 1, depth: 0.5, position: [0, 0, 2.25], shading: 0}");
    Painter& painter = Begin();
    painter.Translate({360, 640});
    painter.Scale(200);
    Mat4 perspective(1);
    perspective[2][3] = 1;
    perspective[3][3] = 0;
    painter.Apply(perspective);
    painter.DrawMesh(band, kRed);
    const Color half{0.5f, 0, 0};
    // Across the ring to the right, up through a corner of the polygons that hold it, and at a slant.
    EndAndExpect({{461, 640, kBlack},
                  {460, 640, half},
                  {459, 640, kRed},
                  {440, 640, kRed},
                  {439, 640, half},
                  {438, 640, kBlack},
                  {360, 741, kBlack},
                  {360, 740, half},
                  {360, 739, kRed},
                  {360, 720, kRed},
                  {360, 719, half},
                  {360, 718, kBlack},
                  {423, 703, kRed},
                  {432, 712, kBlack},
                  {360, 640, kBlack}});
}

TEST_F(GraphicsTest, SpritesAreUprightSharpSlicedAndFilled) {
    const Sprite flag = MakeFlag();
    Painter& painter = Begin();
    painter.DrawSprite(flag, {{0, 0}, {400, 400}});
    painter.DrawSprite(flag, {{0, 500}, {400, 900}}, {.slice = 8, .sliceScale = 5});
    painter.DrawSprite(flag, {{500, 0}, {700, 200}}, {.fill = 0.25f, .fillFrom = FillFrom::Clockwise});
    painter.DrawIcon("stop", {600, 600}, 100, kGreen);
    EndAndExpect({{200, 322, kRed},
                  {200, 317, kBlue},
                  {200, 890, kRed},
                  {200, 870, kBlue},
                  {690, 190, kRed},
                  {590, 190, kBlack},
                  {690, 90, kBlack},
                  {577, 577, kGreen},
                  {622, 622, kGreen},
                  {628, 600, kBlack}});
}

TEST_F(GraphicsTest, PicturesAreDrawnAgainAfterTheAtlasHasForgottenThem) {
    const Sprite first = MakeFlag();
    for (int frame = 0; frame < 10; ++frame) {
        Begin().DrawSprite(frame % 9 == 0 ? first : MakeFlag(), {{0, 0}, {1000, 1000}});
        EndAndExpect({{100, 900, kRed}});
    }
}

TEST_F(GraphicsTest, CamerasDrawByDepthAndRenderersByOrderThenDistance) {
    LoadObjects(R"(
- {name: Over, Camera: {depth: 1, size: 640, layers: [UI]}}
- {name: Under, Camera: {orthographic: false, fieldOfView: 90, layers: [Default], background: [0, 0, 1]}}
- {name: Badge, layer: UI, ShapeRenderer: {size: 20, order: -9}}
- {name: Near, position: [0, 0, 10], MeshRenderer: {mesh: {size: 2, depth: 0.1}, color: [1, 0, 0]}}
- {name: Far, position: [0, 0, 20], ShapeRenderer: {size: 8, color: [0, 1, 0]}}
- {name: Ordered, position: [0, 2, 40], ShapeRenderer: {color: [1, 1, 0], materialColor: [0.5, 1, 1], order: 1}}
)");
    Begin();
    graphics.DrawWorld(kScreenBox, 30);
    EndAndExpect({{360, 640, kWhite},
                  {400, 640, kRed},
                  {460, 640, kGreen},
                  {360, 672, {0.5f, 1, 0}},
                  {0, 640, kBlue},
                  {2, 2, kBlack}});
}

// As in a game: the camera's pictures and the HUD's glyphs share the atlas and can join into one run, with the HUD's
// shapes between them.
TEST_F(GraphicsTest, ACanvasCoversWhatACameraDrawsWithItsPanelsAndGlyphs) {
    LoadObjects(R"(
- {name: Game, Camera: {size: 640, depth: -10, background: [0, 0, 1]}}
- {name: Ship, SpriteRenderer: {sprite: "icon:stop", size: 600, order: 5}}
- name: Hud
  Canvas: {order: 20}
  children:
    - {name: Bar, Rect: {y: -60, size: [400, 40]}, Panel: {color: [0, 1, 0]}}
    - {name: Badge, Rect: {y: 60, size: 80}, Icon: {icon: stop, color: [1, 0, 0]}}
)");
    RunFrames();
    Begin();
    graphics.DrawWorld(kScreenBox);
    EndAndExpect({{360, 640, kWhite}, {360, 580, kGreen}, {360, 700, kRed}, {20, 20, kBlue}});
}

// A new screen's drawings are rasterised side by side, and drawn in the frame that brings them.
TEST_F(GraphicsTest, TheDrawingsThatAFrameBringsAreDrawnInThatFrame) {
    LoadObjects(R"(
- name: Screen
  Canvas:
  children:
    - {name: Flag, Rect: {x: -150, size: 200}, Image: }
    - {name: Field, Rect: {x: 150, size: 200}, Image: }
)");
    std::ofstream(folder.Path() / "field.svg")
        << R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#0f0"/></svg>)";
    At<Image>("Screen/Flag").SetSprite(MakeFlag());
    At<Image>("Screen/Field").SetSprite(Sprite::FromFile(folder.Path() / "field.svg"));
    RunFrames();
    Begin();
    graphics.DrawWorld(kScreenBox);
    EndAndExpect({{210, 640, kBlue}, {210, 730, kRed}, {510, 640, kGreen}, {360, 640, kBlack}});
}

// Under a cover, a frame need not wait for the drawings that it brings. Once the cover lifts, a frame waits for those
// still being made.
TEST_F(GraphicsTest, DrawingsLeftToBeMadeUnderACoverAreDrawnOnceItLifts) {
    LoadObjects(R"(
- name: Screen
  Canvas:
  children:
    - {name: Flag, Rect: {x: -150, size: 200}, Image: }
)");
    At<Image>("Screen/Flag").SetSprite(MakeFlag());
    RunFrames();
    Use<Stage>().SetCovered(true);
    Begin();
    graphics.DrawWorld(kScreenBox);
    graphics.EndFrame();
    Use<Stage>().SetCovered(false);
    Begin();
    graphics.DrawWorld(kScreenBox);
    EndAndExpect({{210, 640, kBlue}, {210, 730, kRed}, {360, 640, kBlack}});
}

// Under a cover, a frame gets a material that has not been drawn yet ready to draw, the tunnel's blur here, without
// showing anything of it, and the frames after draw as they would have.
TEST_F(GraphicsTest, UnderACoverAMaterialNotYetDrawnIsMadeReadyUnseen) {
    Material blur = Material::Find("games/tunnel/blur");
    blur.SetFloat("_OffsetLerp", 1);
    Use<Stage>().SetCovered(true);
    Begin().DrawBox({{0, 0}, {720, 1280}}, {.color = kBlue});
    EndAndExpect({{0, 0, kBlue}, {360, 640, kBlue}, {719, 1279, kBlue}});
    Use<Stage>().SetCovered(false);
    Painter& painter = Begin();
    painter.DrawBox({{0, 0}, {720, 1280}}, {.color = kBlue});
    painter.DrawBox({{0, 0}, {140, 1280}}, {.color = kGreen});
    painter.DrawBox({{359, 0}, {360, 1280}}, {.color = kRed});
    painter.DrawPass(blur, {{100, 0}, {620, 1280}});
    EndAndExpect({{359, 640, kRed}, {361, 640, kBlue}, {50, 640, kGreen}, {141, 640, kBlue}});
    EXPECT_LT(graphics.ReadPixel(130, 640).g, 0.9f);
}

TEST_F(GraphicsTest, AFrameSurvivesBeingSavedAndAFailedSaveIsReported) {
    Begin().DrawBox({{0, 0}, {720, 100}}, {.color = kRed});
    graphics.EndFrame();
    graphics.SavePng(folder.Path() / "frame.png");
    EXPECT_THROW(graphics.SavePng(folder.Path() / "absent/frame.png"), std::runtime_error);

    Begin().DrawSprite(Sprite::FromFile(folder.Path() / "frame.png"), {{0, 0}, {72, 128}});
    EndAndExpect({{36, 5, kRed}, {36, 120, kBlack}});
    EXPECT_FALSE(Sprite::FromFile(folder.Path() / "absent.png"));
}

// The tunnel's blur is made at a share of the pixels, over a box that does not start at the window's corner. The first
// frame also makes the targets that it draws into.
TEST_F(GraphicsTest, APassMadeAtAShareOfThePixelsKeepsTheImageSharpWhereItChangesNothing) {
    Material blur = Material::Find("games/tunnel/blur");
    ASSERT_LT(blur.GetDefinition()->resolution, 1);
    const Box box{{100, 0}, {620, 1280}};
    for (const float amount : {1.0f, 0.0f}) {
        blur.SetFloat("_OffsetLerp", amount);
        Painter& painter = Begin();
        painter.DrawBox({{0, 0}, {720, 1280}}, {.color = kBlue});
        painter.DrawBox({{0, 0}, {140, 1280}}, {.color = kGreen});
        painter.DrawBox({{359, 0}, {360, 1280}}, {.color = kRed});
        painter.DrawPass(blur, box);
        EndAndExpect({{359, 640, kRed}, {361, 640, kBlue}, {50, 640, kGreen}, {141, 640, kBlue}});
        const Color nearTheEdge = graphics.ReadPixel(130, 640);
        EXPECT_EQ(nearTheEdge.g<0.9f, amount> 0) << nearTheEdge.g;
    }
}

// What is under the blur is drawn into a target of its own, shrunk for the blur and laid under it on the screen: what
// shows is this frame's, whatever the frame before left and however the blur's values change.
TEST_F(GraphicsTest, APassOverTheFrameShowsThisFramesImageAndFollowsItsValues) {
    Material blur = Material::Find("games/tunnel/blur");
    for (int frame = 0; const float amount : {1.0f, 1.0f, 1.0f, 0.02f, 0.02f, 0.02f, 1.0f, 1.0f}) {
        const Color under = frame++ % 2 == 0 ? kBlue : kRed;
        blur.SetFloat("_OffsetLerp", amount);
        Painter& painter = Begin();
        painter.DrawBox({{0, 0}, kScreenSize}, {.color = under});
        painter.DrawBox({{359, 0}, {361, 1280}}, {.color = kGreen});
        painter.DrawPass(blur, kScreenBox);
        EndAndExpect({{360, 640, kGreen}, {357, 640, under}, {20, 20, under}, {700, 1260, under}, {60, 640, under}});
        // A line two pixels wide is smeared away where the blur is opaque, and kept where it is faint.
        EXPECT_EQ(graphics.ReadPixel(360, 1100).g > 0.9f, amount < 0.5f) << amount;
    }
}

// A pass may say where it lets what is under it show at all: beyond that part, a line that the blur would keep nearly
// sharp is smeared.
TEST_F(GraphicsTest, APassLetsWhatIsUnderItShowOnlyWhereItSaysItMay) {
    Material blur = Material::Find("games/tunnel/blur");
    blur.SetFloat("_OffsetLerp", 1);
    for (const Vec4& seeThrough : {Vec4(0, 0, 1, 1), Vec4(0.4f, 0.4f, 0.6f, 0.6f)}) {
        blur.SetVector("_SeeThrough", seeThrough);
        Painter& painter = Begin();
        painter.DrawBox({{0, 0}, kScreenSize}, {.color = kBlue});
        painter.DrawBox({{359, 0}, {361, 1280}}, {.color = kGreen});
        painter.DrawPass(blur, kScreenBox);
        EndAndExpect({{360, 640, kGreen}, {20, 20, kBlue}, {357, 800, kBlue}});
        EXPECT_EQ(graphics.ReadPixel(360, 800).g > 0.9f, seeThrough.w == 1) << seeThrough.w;
    }
}

// The tunnel's background is made at a share of the pixels and laid over the screen as a grid of shaded corners, and
// only made again when its values change. Only the tip of its cone, in the middle, is rounded off by the grid.
TEST_F(GraphicsTest, AnOpaqueMaterialMadeAtAShareOfThePixelsShadesAsMadeInFullAndFollowsItsValues) {
    Material background = Material::Find("games/tunnel/background");
    ASSERT_LT(background.GetDefinition()->resolution, 1);
    ASSERT_TRUE(background.GetDefinition()->opaque);
    background.SetFloat("_Offset", 0.2f);
    background.SetFloat("_LinearMultiplier", 0.3f);
    background.SetFloat("_RadialMultiplier", 1);
    const auto expected = [&](int x, int y) {
        const Vec2 fromMiddle = (Vec2(x + 0.5f, y + 0.5f) / kScreenSize - 0.5f) * Vec2(kScreenWidth / kScreenHeight, 1);
        const float outwards = Clamp01(0.2f + 0.3f * fromMiddle.y + glm::length(fromMiddle));
        return Probe{x, y,
                     Lerp(background.GetColor("_Color0"), background.GetColor("_Color1"), outwards * (2 - outwards))};
    };
    for (const auto& [near, far] : {std::pair(kRed, kBlue), std::pair(kRed, kBlue), std::pair(kGreen, kRed)}) {
        background.SetColor("_Color0", near);
        background.SetColor("_Color1", far);
        Begin().DrawMaterial(background, {{0, 0}, kScreenSize});
        EndAndExpect({expected(360, 900), expected(200, 300), expected(500, 1000), expected(700, 20)});
    }
}

TEST_F(GraphicsTest, EveryShaderOfTheAppCompiles) {
    Painter& painter = Begin();
    for (const std::string& name : world.Data().List(".material.yaml")) {
        painter.DrawMaterial(Material::Find(name), {{0, 0}, {8, 8}});
    }
    graphics.EndFrame();
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
