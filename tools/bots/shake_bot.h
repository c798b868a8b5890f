#pragma once

#include <random>
#include <string>

#include "games/shake/manager.h"
#include "tools/bots/persons_hand.h"
#include "tools/bots/shake_plan.h"
#include "tools/driver/driver.h"

namespace Tools {

// Plays the shake puzzle that is running as a player would, with the robot in the hand: it aims by twisting, launches
// and swaps colour by shaking, and knows only what the screen shows.
//
// A skilled player works out a shot from the pieces on the screen, reacts to what the ball meets in flight, and when a
// try fails tries another aim. A naive one aims anywhere roughly upwards and shakes now and then. A person at the keys
// thinks as the skilled one does, but acts a reaction late, and aims with holds of the keys that it can only time
// roughly: the quick twist for a long turn, the fine one for a short, a tap of it for the last step, and a shake once
// it is near enough.
class ShakeBot {
public:
    enum class Player { Naive, Skilled, Person };

    // The robot that the usual steps connect.
    static constexpr const char* kRobot = "ZV-01AB";
    static constexpr int kLevels = 14;

    // What a player made of the levels in a while.
    struct Record {
        std::vector<int> stars;  // Of each level solved.
        int attempts = 0;
        float seconds = 0;

        int Solved() const { return static_cast<int>(stars.size()); }
        int Stars() const;
    };

    // From a new start to the level that the game offers first.
    static void Start(Driver& driver);
    // Plays so many levels in turn from the one that shows, or for so many seconds if that is sooner.
    static Record Play(Driver& driver, ShakeBot& bot, int levels, float seconds);

    // With a driver it plays through the bench's keys alone, as a person at the keyboard; a person needs one.
    explicit ShakeBot(std::string robot = kRobot, Player player = Player::Skilled, Driver* keys = nullptr,
                      unsigned seed = 1);
    ~ShakeBot();

    // Each aim of a skilled player is off by up to so many degrees, either way.
    void SetUnsteadyHand(float degrees) { _unsteadiness = degrees; }

    // Before each frame.
    void Act();

    const shakedown::ShakeDownManager& Game() const { return *_game; }

    // How many balls it has been given: one for each level, and one more for each failure.
    int Attempts() const { return _attempts; }
    // Failures at the level that is being played.
    int Failures() const { return _failures; }

private:
    void NewBall();
    void Aim();
    void AimAsPerson();
    void Fly();
    void Turn(float degrees);
    void Shake();
    void LetGo();
    bool Aiming() const;

    std::string _robot;
    Player _player;
    Driver* _keys;
    std::mt19937 _random;
    Engine::Ref<shakedown::ShakeDownManager> _game;
    Engine::Ref<shakedown::ShakeDownPlayerBall> _ball;
    int _level = -1;
    int _attempts = 0;
    int _failures = 0;
    float _unsteadiness = 0;

    // The shot being made.
    std::optional<Shake::Plan> _plan;
    Shake::View _view;
    int _choicesMade = 0;
    int _lastContact = -1;
    int _steadyFrames = 0;
    int _tapRestFrames = 0;
    Engine::Vec2 _lastPlace;
    float _sinceShake = 0;
    bool _shaking = false;
    bool _flying = false;

    std::optional<PersonsHand> _hand;
    bool _handBusy = false;
    TwistSense _sense;
    int _framesSinceLook = 0;
    bool _learning = false;
    float _angleAtPress = 0;
};

}  // namespace Tools
