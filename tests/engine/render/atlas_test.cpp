#include "engine/render/atlas.h"

#include <gmock/gmock.h>

#include "engine/render/sprite_source.h"

namespace Engine {
namespace {

SpriteSource Square(std::uint32_t id) {
    return {.kind = SpriteSource::Kind::Vector,
            .name = "square",
            .size = Vec2(20),
            .id = id,
            .content = R"(<svg viewBox="0 0 20 20"><rect width="20" height="20" fill="#f00"/></svg>)"};
}

int MadePixels(const Atlas::Entry& entry) {
    return static_cast<int>(entry.extent.Size().x);
}

// Each row asks for a picture as the painter does: at the size shown, or at most at the step above it.
TEST(Atlas, APictureIsMadeAtTheSizeShownAndThenInStepsThatItsLaterSizesReuse) {
    struct Case {
        int wanted;
        int step;
        int made;
    };
    const Case cases[] = {
        {300, 362, 300},                   // The first, as large as it is shown.
        {290, 362, 300},                   // A little smaller: that one serves.
        {250, 256, 256},                   // Smaller than half an octave below it: a step.
        {240, 256, 256}, {310, 362, 362},  // Larger than any: the step above, which serves as it grows.
        {350, 362, 362}, {300, 362, 300},  // The smallest of those that serve.
    };
    Atlas atlas;
    const SpriteSource square = Square(1);
    for (const auto& [wanted, step, made] : cases) {
        atlas.BeginFrame();
        EXPECT_EQ(MadePixels(atlas.Picture(square, wanted, step)), made) << wanted;
    }
    EXPECT_EQ(MadePixels(atlas.Picture(Square(2), 290, 362)), 290) << "another picture starts afresh";
}

// Pictures of a page each and more of them than the atlas keeps: the first is forgotten, and made afresh at its size.
TEST(Atlas, APictureThatIsForgottenIsMadeAgainAtTheSizeShown) {
    Atlas atlas;
    const SpriteSource first = Square(1);
    atlas.BeginFrame();
    EXPECT_EQ(MadePixels(atlas.Picture(first, 900, 1024)), 900);
    for (std::uint32_t id = 2; id < 10; ++id) {
        atlas.BeginFrame();
        atlas.Picture(Square(id), 1000, 1024);
    }
    atlas.BeginFrame();
    EXPECT_EQ(MadePixels(atlas.Picture(first, 800, 1024)), 800);
}

}  // namespace
}  // namespace Engine
