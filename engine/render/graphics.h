#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"

namespace Engine {

// The one thing that talks to OpenGL ES 3. A context has to be current for all of its life; it needs no depth buffer.
// Pixels count from the window's bottom left.
class Graphics {
public:
    Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    // The painter is in pixels, and good until the frame is ended.
    Painter& BeginFrame(Vec2 sizePixels, Color background);

    // Paints the current world's screen over a rectangle. Its corners are rounded in the frame's background colour.
    void DrawWorld(const Box& pixels, float cornerRadiusPixels = 0);

    // Hands the frame to GL; the host then swaps its buffers. A shader that does not compile is logged and not drawn.
    void EndFrame();

    // Waits until GL has drawn all that it was handed.
    void Finish();

    // Soon after it starts it draws, in frames of its own, what makes the driver compile the code that a mesh or a pass
    // needs later, the last of them this one: such a frame takes longer than the frames about it.
    static constexpr std::int64_t kLastWarmUpFrame = 60;

    // These read the frame that was last ended, before any swap. Saving throws if the file cannot be written.
    Color ReadPixel(int x, int y);
    void SavePng(const std::filesystem::path& file);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
