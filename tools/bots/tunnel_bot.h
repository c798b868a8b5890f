#pragma once

#include <string>

namespace Tools {

// Plays the tunnel game by twisting a robot, no faster than the bench's keys do. It sees only what lies in view.
class TunnelBot {
public:
    explicit TunnelBot(std::string robot) : _robot(std::move(robot)) {}

    // Once a frame: heads for pads and stars, and round walls.
    void Act() const;

private:
    std::string _robot;
};

}  // namespace Tools
