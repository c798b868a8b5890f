#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// The app's typefaces: one for each FontWeight, and the icons. Each is opened on first use. Lengths are in font sizes.
namespace Engine::Fonts {

inline constexpr int kIconFace = 5;
inline constexpr float kCapHeight = 0.727f;

float Advance(int face, char32_t character);
float Kerning(int face, char32_t left, char32_t right);
std::optional<char32_t> FindIcon(std::string_view name);

struct GlyphImage {
    Bitmap bitmap;

    // From the pen on the baseline to the bitmap's bottom left corner, in pixels.
    Vec2 offset;
};

// Draws the glyph at `samples` to the font size, moves it `shift` samples to the right, and makes a pixel of each
// square of `oversampling` samples. That places small text more finely than whole pixels would.
GlyphImage Rasterize(int face, char32_t character, int samples, int oversampling, int shift);

}  // namespace Engine::Fonts
