/*
 * Opens a hidden SDL window on the offscreen video driver and creates an OpenGL context for it,
 * noting each step in Handles, so that a throw part way releases just what was made.
 */
#include "engine/render/offscreen_context.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/context_attributes.h"

namespace Engine {

struct OffscreenContext::Handles {
    // The order matters: the context goes before its window, and the window before the video
    // subsystem.
    ~Handles() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (hasVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

OffscreenContext::OffscreenContext(int widthPixels, int heightPixels) : _handles(std::make_unique<Handles>()) {
    const auto require = [](bool done) {
        if (!done) {
            throw std::runtime_error(fmt::format("Cannot draw offscreen: {}", SDL_GetError()));
        }
    };
    // The driver is chosen when the subsystem starts, so the hint must come first; its priority
    // outranks the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _handles->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    require(_handles->hasVideo);

    RequestDrawingContext();
    _handles->window = SDL_CreateWindow("", 0, 0, widthPixels, heightPixels, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    require(_handles->window != nullptr);
    _handles->context = SDL_GL_CreateContext(_handles->window);
    require(_handles->context != nullptr);
}

OffscreenContext::~OffscreenContext() = default;

OffscreenContext::Scope::Scope() : _window(SDL_GL_GetCurrentWindow()), _context(SDL_GL_GetCurrentContext()) {}

// Delegating first notes the pair that was current, which the destructor needs after this switch.
OffscreenContext::Scope::Scope(const OffscreenContext& context) : Scope() {
    SDL_GL_MakeCurrent(context._handles->window, context._handles->context);
}

OffscreenContext::Scope::~Scope() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), _context);
}

}  // namespace Engine
