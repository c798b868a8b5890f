#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/bots/persons_hand.h"
#include "tools/driver/driver.h"

namespace Engine {
class Renderer;
}

namespace Tools {

// Plays the shooter as a person does: looks at what is on the screen ten times a second, and moves the robot, by hand
// or with the bench's keys. It never learns more than the screen shows.
class ShooterBot {
public:
    enum class Player {
        Idle,     // sets the robot down and watches
        Naive,    // sweeps the ship from side to side, as on a first go, and shakes now and then
        Skilled,  // dodges what comes, lines up its shots and fetches power-ups
        Person,   // at the keys as a person is: slow to react, and holding a key for longer or shorter than it meant
    };
    enum class Hands { Robot, Keys };

    // A person plays at the keys whatever the hands say.
    ShooterBot(Driver& driver, std::string robot, Player player = Player::Skilled, Hands hands = Hands::Robot);

    // A frame's worth of play; it runs no frames itself.
    void Act();

    // Plays until the thing shows, taking every continue that is offered, and gives false if the time runs out or
    // the game ends first.
    bool PlayUntil(std::string_view what, float seconds);

    // Plays until the ship first blows up, or for the seconds given, and gives how long it lived.
    float PlayWhileAlive(float seconds);

    // Since the ship came under the player's control.
    float SecondsPlayed() const { return static_cast<float>(_frames) * Engine::Time::kFrameSeconds; }

private:
    struct Thing {
        Engine::Vec2 position;
        Engine::Vec2 velocity;
        float radius = 0;
    };

    void Look();
    Engine::Vec2 Goal() const;
    Engine::Vec2 SweepPlace() const;
    Engine::Vec2 ShipOnTheWayTo(Engine::Vec2 place, float seconds) const;
    float DangerOnTheWayTo(Engine::Vec2 place) const;
    Engine::Vec2 SafestPlaceNear(Engine::Vec2 goal) const;
    void SteerTo(Engine::Vec2 place);
    void Shake();
    Engine::Vec2 Tilt() const;
    void HoldKeys();
    char PersonsKey() const;

    Driver& _driver;
    std::string _robot;
    Player _player;
    Hands _hands;
    int _frames = 0;
    Engine::Vec2 _ship;
    // The robot's tilt as the bench showed it at the last look: roll, then pitch.
    Engine::Vec2 _tilt;
    std::map<const Engine::Renderer*, Engine::Vec2> _lastSeen;
    std::vector<Thing> _threats;
    std::vector<Thing> _targets;
    std::vector<Thing> _powerUps;
    // The robot's tilt that the keys are leaning it toward: roll, then pitch.
    Engine::Vec2 _keyTilt{0};
    // The robot's tilt when the keys were last held or let go, which shows how fast they lean it.
    Engine::Vec2 _heldTilt{0};

    PersonsHand _hand;
};

}  // namespace Tools
