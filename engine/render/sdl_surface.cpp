#include "engine/render/sdl_surface.h"

#include <SDL_surface.h>

namespace Engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace Engine
