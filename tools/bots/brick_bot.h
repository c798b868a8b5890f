#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/brick/breakout_manager.h"
#include "tools/bots/persons_hand.h"
#include "tools/driver/driver.h"

namespace Tools {

// Plays the brick-breaker that is running, with only what is drawn to go by: where the ball is, where the bricks are
// and what colour each has, and which pickups show. It acts through the robot's twist, or through the bench's keys.
class BrickBot {
public:
    enum class Player {
        // Holds the robot still.
        Idle,
        // A first go: sweeps the ring one way and the other at a steady rate, with now and then a random twist, and
        // does not watch the ball.
        Naive,
        // Watches the ball and turns a brick of its colour into its way, aiming the bounce at a pickup.
        Skilled,
        // The skilled player's aim, at the bench's keys: a quick twist to get there and a slow one to settle.
        Keyboard,
        // A person at the bench's keys, who aims roughly: by eye for the nearest brick of the ball's colour, a reaction
        // late,
        // with the quick twist for a long turn, the fine one for a short and a tap of it for a step, each held about as
        // long as it has learned that the turn takes.
        Person,
    };

    // One run, from its first ring to a lost ball or to the last ring cleared.
    struct Trip {
        int ringsCleared = 0;
        int score = 0;
        float seconds = 0;
        bool lost = false;
    };

    // The robot that the usual steps connect.
    static constexpr const char* kRobot = "ZV-01AB";

    // From a new start to the game's first ring, with that robot.
    static void Start(Driver& driver);

    BrickBot(Driver& driver, Player player, std::string robot = kRobot);
    ~BrickBot();

    BrickBot(const BrickBot&) = delete;
    BrickBot& operator=(const BrickBot&) = delete;

    // A frame's worth of play; it runs no frames itself.
    void Act();

    // Plays until the condition holds, and gives false if the time runs out first.
    bool PlayUntil(const std::function<bool()>& done, float seconds);

    // Plays the trip that is under way to its end, or for so long. What it says is the game's own count, which the
    // player never goes by.
    Trip PlayTrip(float mostSeconds);

    const ZorvikVune::OrbitLap::BreakoutManager& Game() const { return *_game; }
    bool HasCollectedAPickup() const;

private:
    // Where the ball, from there at that velocity, next comes as far from the middle as that: straight on, off the
    // shield's pieces, and bent by the well while it shows.
    struct Flight {
        Engine::Vec2 arrival;
        Engine::Vec2 velocity;
        float seconds = 0;
    };

    void Look();
    void LookAtRing();
    int SpinsBefore(float seconds) const;
    Flight Fly(Engine::Vec2 from, Engine::Vec2 velocity, float radius) const;
    float Worth(Engine::Vec2 from, Engine::Vec2 velocity, float radius) const;
    float DegreesToTurn(bool choosingTheBounce = true) const;
    void ActAsPerson();
    void Sweep();
    void Twist(float degreesPerSecond);
    void PressKeysToTurn(float degrees);
    void HoldKey(char key);

    Driver& _driver;
    Player _player;
    std::string _robot;
    Engine::Ref<ZorvikVune::OrbitLap::BreakoutManager> _game;
    Engine::Ref<ZorvikVune::OrbitLap::Ball> _ball;

    // What the eye made of the ball over the last frames.
    std::optional<Engine::Vec2> _ballSeen;
    Engine::Vec2 _ballVelocity{0};
    struct SeenBrick {
        const ZorvikVune::OrbitLap::Brick* brick;
        Engine::Color color;
    };
    std::vector<SeenBrick> _ring;
    float _secondsSinceSpin = 0;
    float _spinPeriod = 0;
    int _spinStep = 0;

    bool _wellShows = false;
    float _wellPull = 0;

    std::minstd_rand _random;
    float _sweepRate = 0;
    float _sweepSecondsLeft = 0;
    char _heldKey = 0;
    float _quickSeconds = 0;
    int _pushFrames = 0;
    int _tapRestFrames = 0;

    PersonsHand _hand;
    TwistSense _sense;
    int _framesSinceLook = 0;
    bool _learning = false;
    float _angleAtPress = 0;
};

}  // namespace Tools
