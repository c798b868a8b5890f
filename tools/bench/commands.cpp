#include "engine/scene/world.h"
#include "robot/link/bridge/native_bridge.h"
#include "robot/link/bridge/native_bridge_adapter.h"
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/sensor_control.h"
#include "robot/models/toy_factory.h"
#include "tools/bench/benchmark.h"

namespace {

using namespace Zorvik;

constexpr int kRounds = 15;
constexpr int kCallsPerRound = 20000;

// The library knows no such robot, and so turns back at its entry point.
constexpr NativeHandle kUnknownHandle = 1 << 30;

// A small robot on the real bridge, in a world with nothing else to do.
struct Rig {
    Engine::World world{{}};
    Toys::ToyPtr toy =
        Toys::ToyFactory::CreateToy(std::make_shared<Bridge::NativeBridgeAdapter>(), kUnknownHandle, "ZV-", "");
};

void ReportNanoseconds(std::string_view name, const std::function<void()>& round) {
    const double milliseconds = Tools::Median(kRounds, [&] {
        const Tools::Stopwatch stopwatch;
        round();
        return stopwatch.Milliseconds();
    });
    Tools::Report(name, milliseconds * 1e6 / kCallsPerRound, "ns");
}

}  // namespace

// From RollStart to the library's entry point.
BENCHMARK(CommandSend, "command.send") {
    const Rig rig;
    Controls::IDriveControl& drive = rig.toy->As<Controls::IToyDriveControl>()->DriveControl();
    ReportNanoseconds("command.send", [&] {
        for (int i = 0; i < kCallsPerRound; ++i) {
            drive.RollStart(static_cast<short>(i % 360), 200);
        }
    });
}

// From the library's callback with a sample, through the queue, to the sensor event.
BENCHMARK(CommandSample, "command.sample") {
    Rig rig;
    int heard = 0;
    rig.toy->As<Controls::IToySensorControl>()->SensorControl().SensorDataAccelerationHandler.Subscribe(
        rig.toy.get(), [&heard] { ++heard; });
    Bridge::NativeBridge::ApiResponseReceived(kUnknownHandle, 0x18, 0x00, nullptr, 0, 0);

    const std::uint8_t sample[12] = {0x3F, 0x80};
    ReportNanoseconds("command.sample", [&] {
        for (int i = 0; i < kCallsPerRound; ++i) {
            Bridge::NativeBridge::ApiResponseReceived(kUnknownHandle, 0x18, 0x02, sample, sizeof(sample), 0);
        }
        rig.world.RunFrame();
    });
    if (heard != kRounds * kCallsPerRound) {
        throw Tools::Failure("Samples went missing.");
    }
}
