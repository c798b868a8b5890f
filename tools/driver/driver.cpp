/*
 * Steps the app one frame at a time on a desk it owns. Waits and touches all come down to
 * RunFrames, which advances the app, throws if the log sink has recorded an exception, and now and
 * then checks the layout. A touch queues its input first and then runs a frame, so that the app
 * takes it in before the next one is queued. Record collects what is logged; FailOnExceptions and
 * Report read it back.
 */
#include "tools/driver/driver.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "tools/driver/script.h"
#include "tools/driver/sight.h"

namespace Tools {
namespace {

using Engine::PointerAction;
using Engine::Vec2;

constexpr size_t kReportedLogLines = 12;
constexpr int kTapFrames = 3;
constexpr int kFramesBetweenLayoutChecks = 6;

// What moves less than this in a frame is at rest.
constexpr float kRestUnits = 0.5f;

Engine::Input& PhoneInput() {
    return Engine::Use<Engine::Input>();
}

}  // namespace

int FramesIn(float seconds) {
    return Engine::RoundToInt(seconds * Engine::Time::kFramesPerSecond);
}

// The sink listens before the desk is built, so lines logged during start-up are recorded too. An
// exception among them is thrown at the next check, not here.
Driver::Driver(Desktop::Launch launch)
    : _launch(std::move(launch)), _sink([this](auto level, std::string_view line) { Record(level, line); }) {
    // The temporary path is written back into the launch settings, so Restart builds its desk on
    // the same profile.
    if (_launch.profileFolder.empty()) {
        _launch.profileFolder = _temporaryProfile.emplace("profile").Path();
    }
    Simulation::Reset(_launch.settings.robots, _launch.settings.bluetooth);
    _desk = std::make_unique<Desktop::Desk>(_launch, Desktop::Pace::Stepped);
}

Driver::~Driver() = default;

void Driver::Play(std::string_view script) {
    PlayScript(*this, script, "script");
}

void Driver::RunFrames(int count, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) {
        // A draw callback goes to the desk even when RunFramesWith has set a replacement.
        if (_runFrame && !draw) {
            _runFrame();
        } else {
            _desk->RunFrame(draw);
        }
        ++_framesRun;
        FailOnExceptions();
        // The count runs on across calls, so waits that run single frames still reach every sixth
        // one.
        if (_checksLayout && _framesRun % kFramesBetweenLayoutChecks == 0) {
            CheckLayout();
        }
    }
}

void Driver::CheckLayout() {
    if (_desk->GetWorld().IsInBackground()) {
        return;
    }
    std::vector<std::string> faults = _phoneWatch.Look();
    const std::vector<std::string> onBench = _benchWatch.Look(_desk->GetBench());
    faults.insert(faults.end(), onBench.begin(), onBench.end());
    if (!faults.empty()) {
        throw Failure(fmt::format("things lie in each other's way:\n  {}", fmt::join(faults, "\n  ")));
    }
}

void Driver::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is tested before each frame and once more after the last: time for 3 frames gives
// up to 4 tests. With 0 seconds it is tested once and no frame runs, which is what UntilAbsent
// does by default.
bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

bool Driver::Shows(std::string_view what) const {
    return Sight::Shows(what);
}

void Driver::Until(std::string_view what, float seconds) {
    if (!WaitFor([&] { return Shows(what); }, seconds)) {
        throw Failure(fmt::format("'{}' did not show within {} s", what, seconds));
    }
}

void Driver::UntilAbsent(std::string_view what, float seconds) {
    if (!WaitFor([&] { return !Shows(what); }, seconds)) {
        throw Failure(fmt::format("'{}' still shows", what));
    }
}

void Driver::Tap(std::string_view what) {
    std::optional<Vec2> place;
    const auto isAtRest = [&] {
        // Each test compares this frame's place with the last one's. The first has nothing to
        // compare with, so at least one frame runs, and a thing that vanishes starts afresh.
        const auto before = std::exchange(place, Sight::PlaceToTap(what));
        return before && place && glm::distance(*before, *place) < kRestUnits;
    };
    if (!WaitFor(isAtRest)) {
        throw Failure(
            fmt::format(fmt::runtime(Shows(what) ? "'{}' is covered or takes no tap" : "'{}' does not show"), what));
    }
    TapAt(*place);
}

// The finger is down for three frames, one in Press and two here, and Release runs a fourth.
void Driver::TapAt(Vec2 place) {
    Press(place);
    RunFrames(kTapFrames - 1);
    Release();
}

void Driver::Press(Vec2 place) {
    PhoneInput().QueuePointer(PointerAction::Press, Engine::kMouseId, _finger = place);
    RunFrames();
}

void Driver::Move(Vec2 place) {
    PhoneInput().QueuePointer(PointerAction::Move, Engine::kMouseId, _finger = place);
    RunFrames();
}

void Driver::Release() {
    PhoneInput().QueuePointer(PointerAction::Release, Engine::kMouseId, _finger);
    RunFrames();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, which avoids dividing by zero and still reaches the end. With 4 frames
    // the moves go to 1/4, 1/2, 3/4 and then the whole way.
    const int frames = std::max(FramesIn(seconds), 1);
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void Driver::PressKey(Engine::Key key) {
    for (const bool pressed : {true, false}) {
        PhoneInput().QueueKey(key, pressed);
        RunFrames();
    }
}

void Driver::Type(std::string text) {
    PhoneInput().QueueText(std::move(text));
    RunFrames();
}

void Driver::Quit() {
    _desk->GetWorld().Quit();
    FailOnExceptions();
}

void Driver::Restart() {
    Quit();
    // Destroys the old desk first; assignment alone would build the new one while the old still
    // lived.
    _desk.reset();
    _desk = std::make_unique<Desktop::Desk>(_launch, Desktop::Pace::Stepped);
}

Engine::Graphics& Driver::Draw(float scale) {
    return DrawWindow(glm::round(Desktop::Desk::kSize * scale));
}

Engine::Graphics& Driver::DrawWindow(Vec2 windowPixels) {
    Engine::Graphics& graphics = GraphicsFor(windowPixels);
    _desk->Draw(graphics, windowPixels);
    FailOnExceptions();
    return graphics;
}

void Driver::Screenshot(const std::filesystem::path& file, float scale) {
    Draw(scale).SavePng(file);
}

void Driver::ScreenshotWindow(const std::filesystem::path& file, Vec2 windowPixels) {
    DrawWindow(windowPixels).SavePng(file);
}

// A reference from an earlier call dangles once another size is asked for.
Engine::Graphics& Driver::GraphicsFor(Vec2 pixels) {
    if (std::exchange(_surfacePixels, pixels) != pixels) {
        _graphics.reset();
        _context.reset();
        _context = std::make_unique<Engine::OffscreenContext>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        _graphics = std::make_unique<Engine::Graphics>();
    }
    return *_graphics;
}

std::string Driver::Report() const {
    return fmt::format("end of the log:\n  {}\non the screen: {}", fmt::join(_log, "\n  "), Sight::Dump(false));
}

void Driver::Record(Engine::Log::Level level, std::string_view line) {
    static const bool kEcho = std::getenv("ZORVIK_LOG") != nullptr;
    if (kEcho) {
        fmt::print(stderr, "[{:8.3f}] {}\n", Engine::Time::RealNow(), Engine::Trim(line));
    }
    if (level == Engine::Log::Level::Exception) {
        // Kept apart from the log, whose oldest lines are dropped after twelve.
        _exceptions.emplace_back(line);
    }
    _log.emplace_back(Engine::Trim(line));
    if (_log.size() > kReportedLogLines) {
        _log.pop_front();
    }
}

void Driver::FailOnExceptions() {
    if (!_exceptions.empty()) {
        // Emptying the list as it is reported keeps one exception from failing later calls again.
        throw Failure(
            fmt::format("the engine caught an exception: {}", fmt::join(std::exchange(_exceptions, {}), "\n")));
    }
}

}  // namespace Tools
