#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

// What a Sprite stands for.
struct SpriteSource {
    enum class Kind { Vector, Raster, Icon };

    // As large as asked, in the picture's proportions; a raster picture is never enlarged. Empty if the file is faulty.
    Bitmap Rasterize(int longerSidePixels) const;

    Kind kind = Kind::Vector;
    std::string name;
    Vec2 size;

    // Never used twice, unlike an address.
    std::uint32_t id = 0;

    // The file's bytes, or the character in the icon font.
    std::string content;
    char32_t icon = 0;
};

}  // namespace Engine
