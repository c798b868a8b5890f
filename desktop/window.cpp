/*
 * Opens an SDL window with an OpenGL context and drives the desk from it. The display is opened
 * when the Window is made, the window and context when Run begins. Each round of the loop handles
 * the waiting events, runs the owed frames without drawing, runs one more that draws and swaps,
 * and sleeps until the next is due. Mouse and finger positions are turned from SDL's top left
 * origin into pixels from the bottom left, which is what Desk::Point takes.
 */
#include "desktop/window.h"

#include <cstdlib>
#include <stdexcept>

#include "desktop/frame_clock.h"
#include "engine/render/context_attributes.h"

namespace Desktop {
namespace {

using Engine::Key;
using Engine::PointerAction;
using Engine::Vec2;
constexpr float kShareOfDisplay = 0.88f;
constexpr float kSmallestScale = 0.3f;

constexpr std::pair<SDL_Keycode, Key> kPhoneKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

glm::ivec2 FirstSize() {
    // These numbers stand if SDL cannot tell the display's bounds.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 scales = Vec2(display.w, display.h) * kShareOfDisplay / Desk::kSize;
    // One scale for both sides keeps the shape, and 1 caps it. With 1080 usable units of height,
    // 950.4 may be filled, so a desk 1188 high would be scaled by 0.8.
    return Desk::kSize * std::min({scales.x, scales.y, 1.0f});
}

void KeepDisplayAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void HandleKey(const SDL_KeyboardEvent& event, Desk& desk) {
    auto& input = Engine::Use<Engine::Input>();
    const bool pressed = event.state == SDL_PRESSED;
    const SDL_Scancode place = event.keysym.scancode;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // Scancodes name places on the keyboard, so the bench's keys stay put in other layouts.
        // While text is typed a press counts as none, but a release still gets through, so a key
        // held when typing began does not stick.
        desk.GetBench().SetKey(static_cast<char>('A' + (place - SDL_SCANCODE_A)), pressed && !input.IsTyping());
    }
    for (const auto& [code, key] : kPhoneKeys) {
        // Compared by keysym, which follows the layout. SDL repeats KEYDOWN while a key is held,
        // so a held Backspace queues press after press.
        if (code == event.keysym.sym) {
            input.QueueKey(key, pressed);
        }
    }
}

void HandleWindowChange(const SDL_WindowEvent& event, Desk& desk) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        desk.SetInBackground(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        desk.SetInBackground(false);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // Focus also ends the background, whether or not a restore event came first, and does so
        // before the focus is passed on.
        desk.SetInBackground(false);
        desk.SetFocused(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        desk.SetFocused(false);
    }
}

}  // namespace

Window::Video::Video() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error(
            "there is no display to open a window on. Start it from a desktop session (or with ssh -X), or play it "
            "without one through build/zorvik-script.");
    }
    // SDL can make mouse events out of touches and touches out of mouse events. With both off, one
    // finger does not arrive twice, under two pointer ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("the display cannot be opened");
    }
    if (!std::getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // SDL may settle for its offscreen driver when no display answers, which would run unseen.
        // The destructor does not run when a constructor throws, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the display does not answer. Check DISPLAY, or start it from a desktop session.");
    }
}

void Window::Open() {
    // SDL takes up the OpenGL attributes when it creates the window, so they have to be requested
    // before.
    Engine::RequestDrawingContext();
    const glm::ivec2 size = FirstSize();
    _window.reset(SDL_CreateWindow("Zorvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        Fail("the window cannot be opened");
    }
    const glm::ivec2 smallest = Desk::kSmallestSize * kSmallestScale;
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        Fail("OpenGL ES 3 is not to be had");
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::Run(Desk& desk) {
    Open();
    // Made once a context is current, and destroyed when Run returns, while the window still holds
    // that context.
    Engine::Graphics graphics;
    const auto draw = [&] {
        desk.Draw(graphics, SizeInPixels());
        SDL_GL_SwapWindow(_window.get());
    };
    // Started after Open, so the time that opening took is not owed as frames.
    FrameClock clock;
    while (!desk.GetWorld().IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event, desk);
        }
        // With 3 frames due, two run here undrawn and the third is the drawn one below.
        for (int due = clock.FramesDue(); due > 1; --due) {
            desk.RunFrame();
        }
        desk.RunFrame(draw);
        KeepDisplayAwake(Engine::Use<Engine::Device>().SleepTimeout() == Engine::Device::kNeverSleep);
        clock.SleepUntilNext();
    }
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Handle(const SDL_Event& event, Desk& desk) {
    switch (event.type) {
        case SDL_QUIT:
            return desk.GetWorld().RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindowChange(event.window, desk);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key, desk);
        case SDL_TEXTINPUT:
            return Engine::Use<Engine::Input>().QueueText(event.text.text);
        case SDL_MOUSEWHEEL:
            return Engine::Use<Engine::Input>().QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_MOUSEMOTION:
            return PointMouse(desk, PointerAction::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto action = event.button.state == SDL_PRESSED ? PointerAction::Press : PointerAction::Release;
                PointMouse(desk, action, event.button.x, event.button.y);
            }
            return;
        case SDL_FINGERDOWN:
            return PointFinger(desk, PointerAction::Press, event.tfinger);
        case SDL_FINGERMOTION:
            return PointFinger(desk, PointerAction::Move, event.tfinger);
        case SDL_FINGERUP:
            return PointFinger(desk, PointerAction::Release, event.tfinger);
    }
}

// On a dense screen the mouse counts in larger units than pixels.
void Window::PointMouse(Desk& desk, PointerAction action, int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // In a window of 400 by 300 units with 800 by 600 pixels, a mouse at (100, 50) is flipped to
    // (100, 250) and scaled to (200, 500).
    desk.Point(action, Engine::kMouseId, Vec2(x, size.y - y) / Vec2(size) * SizeInPixels(), SizeInPixels());
}

void Window::PointFinger(Desk& desk, PointerAction action, const SDL_TouchFingerEvent& finger) const {
    // Direct devices are touch screens. The position of a finger on a touchpad is not a place in
    // the window.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // Keeps the low 31 bits of SDL's 64-bit id, so the result is never negative.
        const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
        // Finger positions run from 0 to 1, so no window size is needed to scale them.
        desk.Point(action, id, Vec2(finger.x, 1 - finger.y) * SizeInPixels(), SizeInPixels());
    }
}

}  // namespace Desktop
