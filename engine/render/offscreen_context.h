#pragma once

#include <memory>

namespace Engine {

// A current OpenGL ES 3 context with a surface of its own, for drawing with no display. Throws if none can be had.
class OffscreenContext {
public:
    OffscreenContext(int widthPixels, int heightPixels);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
