#pragma once

#include <functional>
#include <random>
#include <string>

#include "tools/bots/persons_hand.h"
#include "tools/driver/driver.h"

namespace Tools {

// A player of the tunnel game. It acts once a frame, through the robot, the bench's keys and taps on the screen, and
// sees only what is drawn: the craft, what lies ahead of it in view, and the HUD.
class TunnelPlayer {
public:
    TunnelPlayer(Driver& driver, std::string robot) : _driver(driver), _robot(std::move(robot)) {}
    virtual ~TunnelPlayer() = default;

    // Plays until the condition holds, and gives false if the time runs out first.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);

    // A frame's worth of play; it runs no frames itself, but for a tap.
    virtual void Act() = 0;

protected:
    void Twist(float degreesPerSecond) const;

    // Taps the middle of the screen, which fires the shockwave when its meter is full.
    void TapScreen() const;

    Driver& _driver;
    std::string _robot;
};

// Someone new to it, who has read that the arrows speed it up: looks up every so often, half the time steers roughly
// for the nearest pad it sees, and pays walls and stars no heed; with no pad in view it twists one way or the other at
// random, and it taps now and then.
class NaiveTunnelPlayer final : public TunnelPlayer {
public:
    NaiveTunnelPlayer(Driver& driver, std::string robot, unsigned seed) : TunnelPlayer(driver, robot), _random(seed) {}

    void Act() override;

private:
    std::mt19937 _random;
    float _degreesPerSecond = 0;
    float _secondsLeft = 0;
};

// A person at the bench's keys who twists at random: the quick twist one way or the other, a reaction apart, each held
// for as long as the hand happens to.
class PersonTunnelPlayer final : public TunnelPlayer {
public:
    PersonTunnelPlayer(Driver& driver, std::string robot) : TunnelPlayer(driver, robot), _hand(driver, driver.Seed()) {}

    void Act() override;

private:
    PersonsHand _hand;
};

// Someone who has played it a while: heads for pads and stars, keeps clear of walls, and fires the shockwave when it
// is charged and walls come.
class SkilledTunnelPlayer : public TunnelPlayer {
public:
    using TunnelPlayer::TunnelPlayer;

    void Act() override;

protected:
    // Degrees the craft should turn by, positive towards a greater angle; 0 when nothing calls for a turn.
    static float ChooseTurn();

    // Charged, with walls close ahead.
    static bool WantsShockwave();
};

// The skilled player at the bench's keyboard: the quick twist for a long way round, the slow one to line up.
class KeyboardTunnelPlayer final : public SkilledTunnelPlayer {
public:
    using SkilledTunnelPlayer::SkilledTunnelPlayer;

    void Act() override;

private:
    void Hold(char key);

    char _held = 0;
};

// How the first level went, from a new start to its gate or to the end of the game: the score as the HUD shows it, and
// how much of the level's course lay behind, in percent.
struct FirstLevel {
    int score = 0;
    bool passed = false;
    int coursePercent = 0;
};

// With no player, the robot is only held.
FirstLevel PlayFirstLevel(Driver& driver, TunnelPlayer* player);

}  // namespace Tools
