#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tools/bench/benchmark.h"
#include "tools/bots/brick_bot.h"

using Tools::BrickBot;

BENCHMARK(Brick, "logic.brick", "frame.brick") {
    Tools::Driver driver;
    BrickBot::Start(driver);
    const BrickBot bot;
    Tools::ReportFrames(driver, "brick", 30, [&] { bot.Act(); });
}

// The frames that have to run, after the callback of a twisting sample, before the ring has turned.
BENCHMARK(SampleLatency, "latency.sample") {
    Tools::Driver driver;
    BrickBot::Start(driver);
    const Engine::Object& hub = BrickBot().Game().Owner();
    const float angle = hub.Angle();

    // The robot's time passes alone until it has surely called back with a sample.
    constexpr double kTwoSamplesSeconds = 0.06;
    Simulation::Twist(BrickBot::kRobot, 180);
    Simulation::Step(kTwoSamplesSeconds);
    int frames = 0;
    for (; std::abs(Engine::DeltaAngle(angle, hub.Angle())) < 0.5f && frames < Engine::Time::kFramesPerSecond;
         ++frames) {
        driver.RunFrames();
    }
    Tools::Report("latency.sample", frames, "frames");
}
