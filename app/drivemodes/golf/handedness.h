#pragma once

#include "engine/scene/component.h"

namespace DriveModes::Golf {

enum class Handedness { Left, Right };
ENUM_NAMES(Handedness, Left, Right);

// Tells, from how the phone hangs while its top points down, which way round the user swings, and remembers it.
class HandednessDetection final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HandednessDetection>& schema);

    Handedness CurrentHandedness() const { return _currentHandedness; }

    // Also raised in the first frame.
    Engine::WiredEvent<Handedness> OnHandednessChanged;

private:
    void FirstFrame() override;
    void EachFrame() override;

    Handedness _currentHandedness = Handedness::Right;
};

}  // namespace DriveModes::Golf
