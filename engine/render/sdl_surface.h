#pragma once

#include <memory>

struct SDL_Surface;

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace Engine
