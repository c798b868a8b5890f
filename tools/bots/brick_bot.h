#pragma once

#include <string>

#include "games/brick/breakout_manager.h"

namespace Tools {

// Plays the brick-breaker that is running, by watching it and twisting the robot. It aims its bounces at pickups.
class BrickBot {
public:
    explicit BrickBot(std::string robot);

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
