#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/driver/driver.h"

namespace Engine {
class Renderer;
}

namespace Tools {

// Plays the shooter as a person does: looks at what is on the screen ten times a second, and tilts the robot.
class ShooterBot {
public:
    // Three quick taps with the ship at one of these places along the bottom edge.
    enum class Cheat { SkipWave, Invulnerability };

    ShooterBot(Driver& driver, std::string robot) : _driver(driver), _robot(std::move(robot)) {}

    // A frame's worth of play; it runs no frames itself.
    void Act();

    // Plays until the thing shows, and gives false if the time runs out or the game ends first.
    bool PlayUntil(std::string_view what, float seconds);

    void Use(Cheat cheat);

private:
    struct Thing {
        Engine::Vec2 position;
        Engine::Vec2 velocity;
        float radius = 0;
    };

    void Look();
    Engine::Vec2 Goal() const;
    float DangerOnTheWayTo(Engine::Vec2 place) const;
    void SteerTo(Engine::Vec2 place);

    Driver& _driver;
    std::string _robot;
    int _frames = 0;
    Engine::Vec2 _ship;
    std::map<const Engine::Renderer*, Engine::Vec2> _lastSeen;
    std::vector<Thing> _threats;
    std::vector<Thing> _targets;
    std::vector<Thing> _powerUps;
};

}  // namespace Tools
