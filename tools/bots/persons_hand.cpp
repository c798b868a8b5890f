/*
 * Simulates an imprecise hand as two frame countdowns, and a sense of turning that is corrected
 * after each hold. A press only sets the countdowns; Act, called before each frame, moves the key
 * when they run out. The finished hold then feeds TwistSense::Learn, whose scale shapes the next
 * hold asked for.
 */
#include "tools/bots/persons_hand.h"

#include "desktop/bench/bench.h"
#include "engine/core/text.h"

namespace Tools {
namespace {

constexpr float kHoldError = 0.2f;

// Each hold moves what is learned this far toward what it showed.
constexpr float kLearningShare = 0.5f;
constexpr float kLongestHoldThoughtOf = 3;

bool IsQuick(char key) {
    return key == 'Q' || key == 'E';
}

}  // namespace

PersonsHand::~PersonsHand() {
    if (_down) {
        _driver.GetDesk().GetBench().SetKey(_key, false);
    }
}

bool PersonsHand::Act() {
    if (_key == 0) {
        return false;
    }
    Desktop::Bench& bench = _driver.GetDesk().GetBench();
    // Both countdowns start together, so the key stays down for the difference between them. This
    // one runs on below zero during the hold and does not press again.
    if (--_framesToPress == 0) {
        bench.SetKey(_key, true);
        _down = true;
    }
    if (--_framesToRelease == 0) {
        bench.SetKey(_key, false);
        // Clearing the key frees the hand, yet this call still returns true; the next one returns
        // false.
        _lastKey = std::exchange(_key, 0);
        _lastHeldFrames = FramesIn(_heldSeconds);
        _down = false;
    }
    return true;
}

void PersonsHand::Press(char key) {
    PressFor(key, std::uniform_real_distribution(kShortestHoldSeconds, kLongestHoldSeconds)(_random));
}

void PersonsHand::Press(char key, float meantSeconds) {
    const float off = std::uniform_real_distribution(1 - kHoldError, 1 + kHoldError)(_random);
    // A hold meant to last 0.65 s may come out as 0.78 s, which is cut to 0.7 s.
    PressFor(key, Engine::Clamp(meantSeconds * off, kShortestHoldSeconds, kLongestHoldSeconds));
}

float PersonsHand::LastHeldSeconds() const {
    return static_cast<float>(_lastHeldFrames) * Engine::Time::kFrameSeconds;
}

void PersonsHand::Tap(char key) {
    PressFor(key, Engine::Time::kFrameSeconds);
}

// Call this only while the hand is free: it overwrites the key, and one already down would no
// longer be let go.
void PersonsHand::PressFor(char key, float seconds) {
    _key = key;
    _heldSeconds = seconds;
    _framesToPress = FramesIn(kReactionSeconds);
    _framesToRelease = _framesToPress + FramesIn(seconds);
}

float TwistSense::QuickHoldFor(float degrees) const {
    float shortest = 0;
    float longest = kLongestHoldThoughtOf;
    // Bisection, which relies on the turn growing with the hold. A turn out of reach leaves the
    // upper end at 3 s.
    while (longest - shortest > Engine::Time::kFrameSeconds / 4) {
        const float seconds = (shortest + longest) / 2;
        (Desktop::Bench::QuickTwistDegrees(seconds) * _scale < std::abs(degrees) ? shortest : longest) = seconds;
    }
    return longest;
}

float TwistSense::FineHoldFor(float degrees) const {
    const float step = Desktop::Bench::FineTwistDegrees(0);
    const float beyond = std::max(std::abs(degrees) / _scale - step, 0.0f);
    return Desktop::Bench::kFineStepSeconds + beyond / Desktop::Bench::kFineTwistDegreesPerSecond;
}

float TwistSense::TapDegrees() const {
    return Desktop::Bench::FineTwistDegrees(0) * _scale;
}

void TwistSense::Learn(const PersonsHand& hand, float turnedDegrees) {
    const float held = hand.LastHeldSeconds();
    const float benchDegrees =
        IsQuick(hand.LastKey()) ? Desktop::Bench::QuickTwistDegrees(held) : Desktop::Bench::FineTwistDegrees(held);
    const char key = hand.LastKey();
    if (Engine::Contains("QEZC", {&key, 1}) && benchDegrees > 0) {
        // With a scale of 1, a turn of 60 degrees where the bench's curve says 40 shows 1.5, so
        // the scale becomes 1.25.
        _scale = std::lerp(_scale, std::abs(turnedDegrees) / benchDegrees, kLearningShare);
    }
}

}  // namespace Tools
