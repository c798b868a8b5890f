#pragma once

#include <string>

#include "games/shake/manager.h"

namespace Tools {

// Plays the shake puzzle that is running from stored solutions, by watching it and twisting and shaking the robot.
class ShakeBot {
public:
    // How far off it is, every time.
    struct Error {
        float degrees = 0;
        float seconds = 0;
    };

    static int LevelCount();

    ShakeBot(std::string robot, Error error);

    // Before each frame.
    void Act();

    const shakedown::ShakeDownManager& Game() const { return *_game; }

    // How many balls it has been given: one for each level, and one more for each failure.
    int Attempts() const { return _attempts; }

private:
    void Aim(float heading);
    void Shake();

    std::string _robot;
    Error _error;
    Engine::Ref<shakedown::ShakeDownManager> _game;
    Engine::Ref<shakedown::ShakeDownPlayerBall> _ball;
    int _attempts = 0;
    std::size_t _shotsMade = 0;
    std::size_t _swapsMade = 0;
    int _steadyFrames = 0;
    float _sinceLaunch = 0;
    float _sinceShake = 0;
};

}  // namespace Tools
