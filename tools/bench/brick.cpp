#include "engine/scene/world.h"
#include "native/simulation/simulation.h"
#include "tools/bench/benchmark.h"
#include "tools/bots/brick_bot.h"

using Tools::BrickBot;

BENCHMARK(Brick, "logic.brick", "frame.brick") {
    Tools::Driver driver;
    BrickBot::Start(driver);
    BrickBot bot(driver, BrickBot::Player::Skilled);
    Tools::ReportFrames(driver, "brick", 30, [&] { bot.Act(); });
}

// Each player's trips from a fresh start, one for each of a few seeds: the median of how far they get, what they score
// and how long they last, and how many of them clear every ring; so that a change of tuning shows.
BENCHMARK(BrickPlayers, "brick.idle.score", "brick.idle.seconds", "brick.idle.rings", "brick.naive.score",
          "brick.naive.seconds", "brick.naive.rings", "brick.skilled.score", "brick.skilled.seconds",
          "brick.skilled.rings", "brick.skilled.wins", "brick.keyboard.score", "brick.keyboard.seconds",
          "brick.keyboard.rings", "brick.keyboard.wins", "brick.person.score", "brick.person.seconds",
          "brick.person.rings") {
    constexpr int kTrips = 9;
    constexpr float kMostSeconds = 600;
    const int ringCount = static_cast<int>(ZorvikVune::OrbitLap::kLevels.size());
    for (const auto& [name, player] : {std::pair{"idle", BrickBot::Player::Idle},
                                       {"naive", BrickBot::Player::Naive},
                                       {"skilled", BrickBot::Player::Skilled},
                                       {"keyboard", BrickBot::Player::Keyboard},
                                       {"person", BrickBot::Player::Person}}) {
        std::vector<BrickBot::Trip> trips;
        for (std::uint64_t seed = 1; seed <= kTrips; ++seed) {
            Tools::Driver driver({.seed = seed});
            BrickBot::Start(driver);
            trips.push_back(BrickBot(driver, player).PlayTrip(kMostSeconds));
        }
        const auto median = [&](auto figure) {
            std::vector<double> values;
            for (const BrickBot::Trip& trip : trips) {
                values.push_back(static_cast<double>(trip.*figure));
            }
            return Tools::Percentile(values, 0.5);
        };
        const std::string prefix = std::string("brick.") + name;
        Tools::Report(prefix + ".score", median(&BrickBot::Trip::score), "points");
        Tools::Report(prefix + ".seconds", median(&BrickBot::Trip::seconds), "s");
        Tools::Report(prefix + ".rings", median(&BrickBot::Trip::ringsCleared), "rings");
        if (player == BrickBot::Player::Skilled || player == BrickBot::Player::Keyboard) {
            Tools::Report(prefix + ".wins",
                          static_cast<double>(std::ranges::count_if(
                              trips, [&](const BrickBot::Trip& trip) { return trip.ringsCleared == ringCount; })),
                          "of 9 trips");
        }
    }
}

// How many of a dozen first trips clear the first ring: the ring that a player meets first, and who does not aim loses.
BENCHMARK(BrickFirstRing, "brick.first_ring") {
    constexpr int kTrips = 12;
    constexpr float kMostSeconds = 120;
    for (const auto& [name, player] : {std::pair{"idle", BrickBot::Player::Idle},
                                       {"naive", BrickBot::Player::Naive},
                                       {"person", BrickBot::Player::Person}}) {
        int cleared = 0;
        for (std::uint64_t seed = 1; seed <= kTrips; ++seed) {
            Tools::Driver driver({.seed = seed});
            BrickBot::Start(driver);
            cleared += BrickBot(driver, player).PlayTrip(kMostSeconds).ringsCleared > 0;
        }
        Tools::Report(fmt::format("brick.first_ring.{}", name), cleared, "of 12 trips");
    }
}

// The frames that have to run, after the callback of a twisting sample, before the ring has turned.
BENCHMARK(SampleLatency, "latency.sample") {
    Tools::Driver driver;
    BrickBot::Start(driver);
    const Engine::Object& hub = BrickBot(driver, BrickBot::Player::Idle).Game().Owner();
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
