#pragma once

#include <optional>

namespace ZorvikVune::Games {

// Keeps the screen from sleeping while the player's hands are on the robot, and then puts back the time-out it found.
class WakeLock {
public:
    // Both may be called any number of times.
    void Hold();
    void Release();

private:
    std::optional<int> _oldSleepTimeout;
};

}  // namespace ZorvikVune::Games
