/*
 * Checks where the layout puts rectangles, by loading small canvases from text and comparing
 * screen boxes with ones worked out by hand. Boxes are given as lower left and upper right corners
 * on a screen of 720 by 1280, with y going up. Changes made after loading get frames to run before
 * they are compared.
 */
#include "engine/ui/layout.h"

#include "tests/support/world_test.h"

namespace Engine {

namespace {

class LayoutTest : public Testing::WorldTest {
protected:
    void Load(const std::string& children) { LoadObjects("- {name: UI, Canvas: , children: [" + children + "]}"); }
    Box BoxOf(const std::string& path) { return ScreenBoxOf(At("UI/" + path)); }
};

TEST_F(LayoutTest, AnchorsHangRectanglesInTheirParent) {
    // Without a pivot of its own a rectangle hangs by the point its anchor names: at top-right its
    // corner is at 720 - 40 = 680 and 1280 - 40 = 1240. Margins go left, top, right, bottom, and
    // an edge anchor uses them only along that edge. Four anchor numbers are shares of the parent,
    // least x and y first.
    const std::pair<std::string, Box> cases[] = {
        {"{size: [200, 100]}", {{260, 590}, {460, 690}}},
        {"{anchor: top-right, x: -40, y: -40, size: 88}", {{592, 1152}, {680, 1240}}},
        {"{anchor: bottom, pivot: 0.5, y: 100, size: 80, width: 200}", {{260, 60}, {460, 140}}},
        {"{anchor: fill, margin: [10, 20, 30, 40]}", {{10, 40}, {690, 1260}}},
        {"{anchor: top-edge, margin: 40, height: 50}", {{40, 1230}, {680, 1280}}},
        {"{anchor: [0.5, 0.25, 1, 0.5]}", {{360, 320}, {720, 640}}},
    };
    for (const auto& [rect, expected] : cases) {
        // Looked up in the scene just loaded, since each case makes an object of the same path.
        Scene& scene = LoadObjects("- {name: UI, Canvas: , children: [{name: A, Rect: " + rect + "}]}");
        EXPECT_EQ(ScreenBoxOf(*scene.Holder().Find("UI/A")), expected) << rect;
    }
}

TEST_F(LayoutTest, AMoveByCodeIsKeptAndStillFollowsTheAnchor) {
    Load("{name: Box, Rect: {size: 200}, children: [{name: Dot, Rect: {anchor: right, size: 10}}]}");
    Rect& dot = At<Rect>("UI/Box/Dot");

    // The right edge of Box is at 100, so 70 is kept as -30 from the anchor. At a width of 400 the
    // edge is at 200, and the same -30 gives 170.
    dot.Owner().SetLocalPosition2D({70, 5});
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(-30, 5));
    RunFrames();
    EXPECT_EQ(dot.Owner().LocalPosition2D(), Vec2(70, 5));

    At<Rect>("UI/Box").SetWidth(400);
    RunFrames();
    EXPECT_EQ(dot.Owner().LocalPosition2D(), Vec2(170, 5));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsInactiveChildren) {
    Load(R"({name: Row, Rect: {anchor: bottom-edge, height: 100}, Row: {spacing: 10, padding: [20, 0]}, children: [
            {name: A, Rect: {size: 60}}, {name: Off, active: false, Rect: },
            {name: B, Rect: {anchor: fill}}, {name: C, Rect: {anchor: top-edge, height: 30}}]})");
    // Of 720, the padding takes 40, A takes 60 and two gaps take 20; B and C share the other 600
    // equally. The inactive child gets neither room nor a gap. Across the row each child keeps its
    // own anchor, so C hangs from the top.
    EXPECT_EQ(BoxOf("Row/A"), (Box{{20, 20}, {80, 80}}));
    EXPECT_EQ(BoxOf("Row/B"), (Box{{90, 0}, {390, 100}}));
    EXPECT_EQ(BoxOf("Row/C"), (Box{{400, 70}, {700, 100}}));
}

TEST_F(LayoutTest, CopiesAndNewcomersFallIntoLineAndAColumnGrowsToFit) {
    Load(R"({name: List, Rect: {anchor: top-edge}, Column: {fit: true}, children: [{name: A, Rect: {size: 50}}]},
            {name: Loose, Rect: {anchor: center, size: 50}})");
    Instantiate(At("UI/List/A"), &At("UI/List")).SetName("Copy");
    At("UI/Loose").SetParent(&At("UI/List"));
    RunFrames();

    EXPECT_EQ(At<Rect>("UI/List").Height(), 150);
    EXPECT_EQ(BoxOf("List/Copy"), (Box{{335, 1180}, {385, 1230}}));
    EXPECT_EQ(BoxOf("List/Loose"), (Box{{335, 1130}, {385, 1180}}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop) {
    Load(R"({name: Grid, Grid: {columns: 2, cellHeight: 100, spacing: 20, align: Start}, children: [
            {name: A, Rect: {anchor: fill}}, {name: B, Rect: {anchor: fill}}, {name: C, Rect: {anchor: fill}}]})");
    // A cell is (720 - 20) / 2 = 350 wide. The second row ends at 1280 - 100 - 20 = 1160, and C,
    // alone in it, stays on the left.
    EXPECT_EQ(BoxOf("Grid/B"), (Box{{370, 1180}, {720, 1280}}));
    EXPECT_EQ(BoxOf("Grid/C"), (Box{{0, 1060}, {350, 1160}}));
}

}  // namespace
}  // namespace Engine
