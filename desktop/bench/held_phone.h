#pragma once

#include "engine/core/math.h"
#include "engine/device/motion.h"

namespace Desktop {

// The phone in a hand: how it is tilted or swung, and what its sensors make of that.
//
// At pitch 0 it lies face up. A positive pitch lowers its top edge, so it stands upright at -90 and hangs like a putter
// at 90. A positive roll lowers its right edge.
class HeldPhone {
public:
    static constexpr float kUprightPitch = -90;

    // Degrees, which it eases to.
    void Tilt(float pitch, float roll) { _wanted = {pitch, roll}; }

    // Takes the phone into the back-swing and holds it there.
    void WindUp();

    // Swings through at this speed, winding up first if need be, and goes back to its tilt.
    void Swing(float radiansPerSecond);

    Engine::MotionReading Advance(float seconds);
    Engine::Vec2 Angles() const { return _angles; }

private:
    enum class Stroke { None, Back, Through };

    Engine::Vec2 _angles;
    Engine::Vec2 _wanted;
    Stroke _stroke = Stroke::None;
    float _swingRadiansPerSecond = 0;
};

}  // namespace Desktop
