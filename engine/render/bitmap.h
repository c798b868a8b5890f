/*
 * Stores an image row by row in one vector: at a width of 10, pixel (3, 2) has index 23. At does
 * not check its range, and a default bitmap has no pixels.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Pixels with premultiplied alpha, the top row first.
struct Bitmap {
    using Pixel = glm::vec<4, std::uint8_t>;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
