#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Activates its object, fades its renderer away and deactivates the object again.
class WhiteFlash final : public Engine::Component {
public:
    enum class FlashType { Linear, Sinusoidal, Squared };

    static void Describe(Engine::Schema<WhiteFlash>& schema);

    void Flash(Engine::Color color = Engine::kWhite) { Begin(color, _duration); }

    // Only the tail of a whole flash, and so fainter.
    void FastFlash(Engine::Color color = Engine::kWhite) { Begin(color, _durationFast); }

private:
    void EachFrame() override;
    void Begin(Engine::Color color, float seconds);
    float Opacity() const;

    FlashType _falloff = FlashType::Linear;
    float _duration = 1;
    float _durationFast = 0.33f;
    float _timer = 0;
};

ENUM_NAMES(WhiteFlash::FlashType, Linear, Sinusoidal, Squared);

}  // namespace ZorvikVune::Games
