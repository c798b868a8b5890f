#pragma once

#include <map>
#include <set>
#include <string>

namespace Tools {

// Knows what must never go on for long, whatever a user does.
class Watchdog {
public:
    // To be called a few times a second, with the time since the last call. Throws a Failure.
    void Check(float seconds);

    // Where the user is: the loaded scenes, with the open drive mode or "playing" in a game that is running.
    const std::string& Place() const { return _place; }

private:
    void CheckRobots(bool mayRoll, float seconds);
    void Limit(const std::string& trouble, bool holds, float seconds, float mostSeconds);

    std::string _place;
    std::string _scenes;
    std::map<std::string, float> _troubleSeconds;

    // Robots that may have missed the command to stop.
    std::set<std::string> _excused;
};

}  // namespace Tools
