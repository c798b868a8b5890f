#include "native/simulation/simulation.h"
#include "tools/bench/benchmark.h"

namespace Tools {
namespace {

constexpr float kSeconds = 10;

// A shout whose pitch keeps changing, with the stick held.
BENCHMARK(Voice, "logic.voice", "frame.voice") {
    Driver driver;
    driver.Play("include steps/connect.script\ntap Modes\ntap PickScream\nuntil Listening…\nwait 1\npress 500 700");
    int frame = 0;
    ReportFrames(driver, "voice", kSeconds,
                 [&] { Simulation::SetVoice(-12, static_cast<float>(600 + ++frame % 600)); });
}

// A full program, which outlasts both measurements.
BENCHMARK(Blocks, "logic.blocks", "frame.blocks") {
    Driver driver;
    driver.Play("include steps/connect.script\ntap Modes\ntap PickBlocks\ntap Got it\nwait 1");
    for (int round = 0; round < 4; ++round) {
        driver.Play("tap Forward\ntap Left\ntap Red\ntap Right");
    }
    driver.Tap("Run");
    ReportFrames(driver, "blocks", kSeconds);
}

}  // namespace
}  // namespace Tools
