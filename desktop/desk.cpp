#include "desktop/desk.h"

#include <random>

#include <malloc.h>

#include "app/services/content/manifest_check.h"
#include "desktop/bench/bench_view.h"
#include "desktop/bench/layout.h"
#include "engine/audio/audio.h"
#include "engine/device/opener.h"
#include "engine/device/permissions.h"
#include "engine/device/storage.h"
#include "engine/render/screen.h"

namespace Desktop {
namespace {

using Engine::PointerAction;
using Engine::Use;
using Engine::Vec2;

constexpr float kMargin = 24;
constexpr float kGap = 16;
constexpr float kPhoneCornerRadius = 36;

constexpr std::chrono::sys_days kSteppedWallStart = std::chrono::year(2027) / 1 / 1;

// Where the phone and the bench lie on the desk, from its bottom left.
struct Arrangement {
    Vec2 phone;
    Vec2 bench;
    Vec2 size;
};

// Side by side; in a tall window, the bench below the phone, in the middle of its width.
const Arrangement kBeside{
    .phone = {kMargin, kMargin},
    .bench = {kMargin + Engine::kScreenWidth + kGap, kMargin},
    .size = Vec2(kMargin + Engine::kScreenWidth + kGap, kMargin) + BenchLayout::kPanel.Size() + kMargin};
const Arrangement kStacked{
    .phone = {kMargin, kMargin + BenchLayout::kPanel.Size().y + kGap},
    .bench = {kMargin + (Engine::kScreenWidth - BenchLayout::kPanel.Size().x) / 2, kMargin},
    .size = Vec2(Engine::kScreenWidth, BenchLayout::kPanel.Size().y + kGap + Engine::kScreenHeight) + 2 * kMargin};

float ScaleToFit(Vec2 windowPixels, Vec2 size) {
    return std::min(windowPixels.x / size.x, windowPixels.y / size.y);
}

// How the desk lies in a window: in the arrangement that shows it larger, as large as fits, in the middle.
struct Fit {
    explicit Fit(Vec2 windowPixels)
        : desk(ScaleToFit(windowPixels, kStacked.size) > ScaleToFit(windowPixels, kBeside.size) ? kStacked : kBeside),
          scale(ScaleToFit(windowPixels, desk.size)),
          origin((windowPixels - desk.size * scale) / 2.0f) {}

    Vec2 ToPixels(Vec2 units) const { return glm::round(origin + units * scale); }
    Vec2 ToUnits(Vec2 pixel) const { return (pixel - origin) / scale; }

    const Arrangement& desk;
    float scale;
    Vec2 origin;
};

// A software rasteriser takes and frees megabytes every frame, and so does each large picture. Handed back to the
// system, they would have to be faulted in again page by page, which takes longer than the drawing.
void KeepFreedMemory() {
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
}

// The firmware updater is told the paths of its images, which lie in the profile, in strings that cannot quote. A
// temporary profile lies in the system's temporary folder.
void RequireUpdatableProfile(const std::filesystem::path& given) {
    const std::string folder = (given.empty() ? std::filesystem::temp_directory_path() : given).string();
    if (!ZorvikVune::AssetManagement::FitsControlStrings(folder)) {
        throw std::runtime_error(
            fmt::format("the profile folder {} holds one of ; , ( ), so no robot could be updated; name another with "
                        "--profile",
                        folder));
    }
}

Engine::WorldSetup WorldSetupFor(const Launch& launch, Pace pace) {
    if (pace == Pace::Stepped) {
        return {.dataRoot = DataFolder(), .seed = launch.seed.value_or(0), .wallStart = kSteppedWallStart};
    }
    std::random_device entropy;
    return {.dataRoot = DataFolder(), .seed = launch.seed.value_or(std::uint64_t{entropy()} << 32 | entropy())};
}

}  // namespace

const Vec2 Desk::kSize = kBeside.size;
const Vec2 Desk::kSmallestSize = glm::min(kBeside.size, kStacked.size);

Desk::Desk(const Launch& launch, Pace pace) : _pace(pace), _world(WorldSetupFor(launch, pace)) {
    KeepFreedMemory();
    RequireUpdatableProfile(launch.profileFolder);
    const auto setup = [&](std::filesystem::path profileFolder) {
        return Engine::DeviceSetup{.profile = launch.settings.device,
                                   .services = launch.settings.services,
                                   .profileFolder = std::move(profileFolder),
                                   .appVersion = AppVersion(),
                                   .versionCode = AppVersionCode(),
                                   .headless = pace == Pace::Stepped};
    };
    std::string firstScene = "Start";
    try {
        Use<Engine::Device>().Configure(setup(launch.profileFolder));
    } catch (const Engine::ProfileInUse& inUse) {
        // The phone says why the app does not start, in a profile of its own that goes with it.
        fmt::print(stderr, "zorvik: {}\n", inUse.what());
        Use<Engine::Device>().Configure(setup({}));
        firstScene = "ProfileInUse";
    }
    Use<Engine::Permissions>().AppSettingsOpened.Subscribe(&_bench, &Bench::ShowPhoneSettings);
    Use<Engine::Opener>().OpenFailed.Subscribe(&_bench, &Bench::ShowUnopenedPage);
    Use<Engine::Storage>().Full.Subscribe(this, &Desk::TellStorageFull);
    _bench.PermissionsAllowed.Subscribe(this, &Desk::AllowPermissions);
    _world.LoadScene(firstScene);
    if (pace == Pace::Live) {
        Use<Engine::Audio>().OpenSpeakerSoon(ProgramFolder() / "sounds");
        Simulation::StartClock();
    } else {
        Use<Engine::Audio>().SetSoundFolder(ProgramFolder() / "sounds");
    }
}

Desk::~Desk() {
    _world.Quit();
    if (_pace == Pace::Live) {
        Simulation::StopClock();
    }
}

void Desk::RunFrame(const std::function<void()>& draw) {
    AdvanceBench();
    if (_world.IsInBackground()) {
        Engine::Time::Drive::SkipReal(Engine::Time::kFrameSeconds);
    } else {
        _world.RunFrame(draw);
    }
}

void Desk::AdvanceBench() {
    if (_pace == Pace::Stepped) {
        Simulation::Step(1.0 / Engine::Time::kFramesPerSecond);
    }
    Use<Engine::Motion>().SetReading(_bench.Advance(Engine::Time::kFrameSeconds));
    _microphone.Update();
}

void Desk::Draw(Engine::Graphics& graphics, Vec2 windowPixels) {
    const Fit fit(windowPixels);
    Engine::Painter& painter = graphics.BeginFrame(windowPixels, _palette.desk);
    graphics.DrawWorld({fit.ToPixels(fit.desk.phone), fit.ToPixels(fit.desk.phone + Engine::kScreenSize)},
                       kPhoneCornerRadius * fit.scale);
    painter.Translate(fit.ToPixels(fit.desk.bench));
    painter.Scale(fit.scale);
    PaintBench(painter, _bench, _palette);
    graphics.EndFrame();
}

void Desk::Point(PointerAction action, int id, Vec2 pixel, Vec2 windowPixels) {
    const Fit fit(windowPixels);
    const Vec2 units = fit.ToUnits(pixel);
    const bool missesPhone = action == PointerAction::Press && !Engine::kScreenBox.Contains(units - fit.desk.phone);
    if (missesPhone && !_benchPointer) {
        _benchPointer = id;
    }
    if (_benchPointer == id) {
        _bench.Point(action, units - fit.desk.bench);
        if (action == PointerAction::Release || action == PointerAction::Cancel) {
            _benchPointer.reset();
        }
    } else if (!missesPhone) {
        Use<Engine::Input>().QueuePointer(action, id, units - fit.desk.phone);
    }
}

void Desk::SetFocused(bool focused) {
    if (!focused) {
        Use<Engine::Input>().QueueReleaseAll();
        _bench.ReleaseAll();
        _benchPointer.reset();
    }
    _world.SetFocused(focused);
}

void Desk::SetInBackground(bool inBackground) {
    if (inBackground == _world.IsInBackground()) {
        return;
    }
    Use<Engine::Audio>().SetSuspended(inBackground);
    if (inBackground) {
        SetFocused(false);
        _world.SetInBackground(true);
        // As on a phone, the app gets one more frame to put its things away.
        _world.RunFrame();
    } else {
        _world.SetInBackground(false);
        SetFocused(true);
    }
}

// The app's log is silent in a release build, and a user at the terminal should hear of it as the phone's does.
void Desk::TellStorageFull() {
    fmt::print(stderr,
               "zorvik: the disk of the profile {} is full: scores and settings are not saved until there is "
               "room\n",
               Use<Engine::Device>().ProfileFolder().string());
}

// The app sees what it would if the user went to the phone's settings and came back.
void Desk::AllowPermissions() {
    _world.SetFocused(false);
    Use<Engine::Device>().Profile().permissions.clear();
    _world.SetFocused(true);
}

}  // namespace Desktop
