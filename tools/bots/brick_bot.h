#pragma once

#include <string>

#include "games/brick/breakout_manager.h"
#include "tools/driver/driver.h"

namespace Tools {

// Plays the brick-breaker that is running, by watching it and twisting the robot. It aims its bounces at pickups.
class BrickBot {
public:
    // The robot that the usual steps connect.
    static constexpr const char* kRobot = "ZV-01AB";

    // From a new start to the game's first ring, with that robot.
    static void Start(Driver& driver);

    explicit BrickBot(std::string robot = kRobot);

    // Before each frame.
    void Act() const;

    const ZorvikVune::OrbitLap::BreakoutManager& Game() const { return *_game; }
    bool HasCollectedAPickup() const;

private:
    float DegreesToTurn() const;
    float BestHeading(float radius, float reach) const;

    std::string _robot;
    Engine::Ref<ZorvikVune::OrbitLap::BreakoutManager> _game;
    Engine::Ref<ZorvikVune::OrbitLap::Ball> _ball;
};

}  // namespace Tools
