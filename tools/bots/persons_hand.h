#pragma once

#include <random>

#include "tools/driver/driver.h"

namespace Tools {

// A person's hand on the bench's keys: one key at a time, pressed a reaction after the person saw why, and let go after
// a hold that the person does not measure well, or tapped.
class PersonsHand {
public:
    static constexpr float kReactionSeconds = 0.3f;
    static constexpr float kShortestHoldSeconds = 0.2f;
    static constexpr float kLongestHoldSeconds = 0.7f;

    PersonsHand(Driver& driver, std::uint64_t seed) : _driver(driver), _random(static_cast<unsigned>(seed)) {}
    ~PersonsHand();

    PersonsHand(const PersonsHand&) = delete;
    PersonsHand& operator=(const PersonsHand&) = delete;

    // Once before each frame. False while the hand is free, and the person looks for the next reason to press.
    bool Act();

    bool IsFree() const { return _key == 0; }

    // For however long the hand happens to hold it.
    void Press(char key);
    // For about so long: a fifth longer or shorter at most, and never outside what a hand holds.
    void Press(char key, float meantSeconds);
    // Down and up again at once.
    void Tap(char key);

    std::mt19937& Random() { return _random; }

    // The key of the last hold that is over, and for how long it was held.
    char LastKey() const { return _lastKey; }
    float LastHeldSeconds() const;

private:
    void PressFor(char key, float seconds);

    Driver& _driver;
    std::mt19937 _random;
    char _key = 0;
    bool _down = false;
    int _framesToPress = 0;
    int _framesToRelease = 0;
    float _heldSeconds = 0;
    char _lastKey = 0;
    int _lastHeldFrames = 0;
};

// What a person has learned of how far a game turns its thing for a hold of the bench's twist keys: the bench's own
// curves, at a scale that each hold that is over teaches anew.
class TwistSense {
public:
    // How long to hold the quick twist (Q, E) or the fine one (Z, C) to turn so many degrees, and how far a tap of the
    // fine one turns.
    float QuickHoldFor(float degrees) const;
    float FineHoldFor(float degrees) const;
    float TapDegrees() const;

    // How far the thing turned, by the time the person looked again, for the hand's last hold.
    void Learn(const PersonsHand& hand, float turnedDegrees);

private:
    float _scale = 1;
};

}  // namespace Tools
