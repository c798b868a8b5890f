#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/desk.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/offscreen_context.h"
#include "tools/driver/layout.h"

namespace Tools {

// Something that a journey asked for did not happen.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The frames of the stepped clock in so many seconds, to the nearest.
int FramesIn(float seconds);

// Uses the whole app as a person would, with no display, on the stepped clock. Robots are handled through Simulation.
//
// Places are the screen's, from its bottom left. `what` is a visible text or object's name, in which * stands for
// anything, or "scene:" and a loaded scene. Whatever runs frames fails if the engine had to catch an exception.
class Driver {
public:
    static constexpr float kPatienceSeconds = 10;
    static constexpr float kScreenshotScale = 0.75f;

    // With no profile folder the app gets a fresh temporary one.
    explicit Driver(Desktop::Launch launch = {});
    ~Driver();

    // Lines of a script (docs/scripts.md). What they include is looked for below tests/journeys.
    void Play(std::string_view script);

    void RunFrames(int count = 1, const std::function<void()>& draw = {});
    void Wait(float seconds);

    // From now on this runs each frame that a wait or a touch needs, in place of the desk: to draw or time them.
    void RunFramesWith(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }

    // Runs frames until the condition holds; false if the time runs out first.
    bool WaitFor(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    bool Shows(std::string_view what) const;
    void Until(std::string_view what, float seconds = kPatienceSeconds);
    void UntilAbsent(std::string_view what, float seconds = 0);

    // Waits until the thing is at rest where a finger would reach it.
    void Tap(std::string_view what);
    void TapAt(Engine::Vec2 place);
    void Press(Engine::Vec2 place);
    void Move(Engine::Vec2 place);
    void Release();
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void PressKey(Engine::Key key);
    void Type(std::string text);

    void Quit();

    // Quits the app and starts it again on the same profile, among the same robots.
    void Restart();

    // The phone and the bench, at so many pixels to the screen's unit.
    Engine::Graphics& Draw(float scale);
    Engine::Graphics& DrawWindow(Engine::Vec2 windowPixels);
    void Screenshot(const std::filesystem::path& file, float scale = kScreenshotScale);
    void ScreenshotWindow(const std::filesystem::path& file, Engine::Vec2 windowPixels);

    // Graphics on a surface of that size, made on first use.
    Engine::Graphics& GraphicsFor(Engine::Vec2 pixels);

    Desktop::Desk& GetDesk() { return *_desk; }
    const std::filesystem::path& ProfileFolder() const { return _launch.profileFolder; }

    std::uint64_t Seed() const { return _launch.seed.value_or(0); }

    // Restarts and time in the background included.
    std::int64_t FramesRun() const { return _framesRun; }

    void FailOnExceptions();

    // On by default: a few times a second, the phone's texts that have come to rest and the bench's are checked
    // (Tools::Layout), and any that lies over another thing fails the frame.
    void SetLayoutChecked(bool checked) { _checksLayout = checked; }
    bool ChecksLayout() const { return _checksLayout; }

    // The end of the log and what is on the screen, to go with a failure.
    std::string Report() const;

private:
    void Record(Engine::Log::Level level, std::string_view line);
    void CheckLayout();

    // Made when no profile is given; one that a killed player left is removed when the next makes its own.
    std::optional<Engine::TemporaryFolder> _temporaryProfile;
    Desktop::Launch _launch;
    std::deque<std::string> _log;
    std::vector<std::string> _exceptions;
    Engine::Log::ScopedSink _sink;
    Engine::Vec2 _surfacePixels;
    std::unique_ptr<Engine::OffscreenContext> _context;
    std::unique_ptr<Engine::Graphics> _graphics;
    std::unique_ptr<Desktop::Desk> _desk;
    std::function<void()> _runFrame;
    Engine::Vec2 _finger;
    std::int64_t _framesRun = 0;
    bool _checksLayout = true;
    Layout::PhoneWatch _phoneWatch;
    Layout::BenchWatch _benchWatch;
};

}  // namespace Tools
