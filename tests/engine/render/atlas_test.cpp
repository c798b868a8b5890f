#include "engine/render/atlas.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_source.h"

namespace Engine {
namespace {

class AtlasTest : public testing::Test {
protected:
    AtlasTest() {
        Time::Drive::Reset(std::nullopt);
        std::ofstream(folder.Path() / "flag.svg") << R"(<svg viewBox="0 0 20 20">
            <rect width="20" height="20" fill="#00f"/><rect width="20" height="4" fill="#f00"/></svg>)";
        flag = Sprite::FromFile(folder.Path() / "flag.svg");
    }

    // One frame's painting that asks for the flag at a size, with drawings deferred as a frame paints them.
    const Atlas::Entry& Paint(int pixels) {
        Time::Drive::BeginFrame();
        atlas.BeginFrame();
        atlas.DeferDrawings(true);
        const Atlas::Entry& entry = atlas.Picture(*flag.Source(), pixels);
        atlas.DeferDrawings(false);
        return entry;
    }

    TemporaryFolder folder;
    Sprite flag;
    Atlas atlas;
};

// A frame waits for a drawing that it has nothing of, and then paints again; one that grows on the screen is drawn
// from the size made before, stretched, while its new size is made, and the frame neither waits nor paints again.
TEST_F(AtlasTest, APictureThatChangesSizeIsDrawnFromTheSizeMadeUntilItsNewOneIsMade) {
    EXPECT_EQ(Paint(64).page, nullptr);
    EXPECT_TRUE(atlas.MakeDeferredDrawings(true));
    const Atlas::Entry small = Paint(64);
    ASSERT_NE(small.page, nullptr);
    EXPECT_FALSE(atlas.MakeDeferredDrawings(true));

    // The nearest size made stands in, whether the new one is larger or smaller.
    for (const int other : {128, 32}) {
        const Atlas::Entry& standIn = Paint(other);
        EXPECT_EQ(standIn.page, small.page) << other;
        EXPECT_EQ(standIn.source.min, small.source.min) << other;
        EXPECT_FALSE(atlas.MakeDeferredDrawings(true)) << other;
    }
    // Once made, the new size is drawn.
    Atlas::Entry grown;
    while (!grown.page || grown.source.min == small.source.min) {
        grown = Paint(128);
        atlas.MakeDeferredDrawings(false);
    }
    EXPECT_GT(glm::length(grown.source.Size()), glm::length(small.source.Size()));
}

// A frame drawn after others that were not, as a screenshot is, shows each drawing at its own size.
TEST_F(AtlasTest, AFrameDrawnOnItsOwnWaitsForTheSizeThatItAsksFor) {
    Paint(64);
    atlas.MakeDeferredDrawings(true);
    Time::Drive::BeginFrame();
    EXPECT_EQ(Paint(128).page, nullptr);
    EXPECT_TRUE(atlas.MakeDeferredDrawings(true));
}

}  // namespace
}  // namespace Engine
