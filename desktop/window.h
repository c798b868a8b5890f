#pragma once

#include <memory>

#include <SDL.h>

#include "desktop/desk.h"

namespace Desktop {

// The one window, with its OpenGL context. Throws, saying what to do, if there is no display.
class Window {
public:
    // Opens the display only: the window and its context, which take longer, are opened by Run. The app can start
    // meanwhile, and read its first files on threads of its own while they open.
    Window() = default;

    // Shows the desk and hands it the mouse and the keys, until the window is closed or the app quits.
    void Run(Desk& desk);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void Open();
    Engine::Vec2 SizeInPixels() const;
    void Handle(const SDL_Event& event, Desk& desk);
    void PointMouse(Desk& desk, Engine::PointerAction action, int x, int y) const;
    void PointFinger(Desk& desk, Engine::PointerAction action, const SDL_TouchFingerEvent& finger) const;

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
};

}  // namespace Desktop
