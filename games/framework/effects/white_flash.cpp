/*
 * Sets a countdown when a flash begins and turns the time left into the material's alpha each
 * frame, until zero deactivates the object.
 */
#include "games/framework/effects/white_flash.h"

#include "engine/render/renderer.h"

namespace ZorvikVune::Games {

REGISTER_COMPONENT(WhiteFlash);

void WhiteFlash::Describe(Engine::Schema<WhiteFlash>& schema) {
    schema.Field("falloff", &WhiteFlash::_falloff)
        .Field("duration", &WhiteFlash::_duration)
        .Field("durationFast", &WhiteFlash::_durationFast);
}

void WhiteFlash::EachFrame() {
    if (_timer <= 0) {
        return;
    }
    // Held at 0 so that the last frame draws the faded end and then meets the exact test below.
    _timer = std::max(0.0f, _timer - Engine::Time::Delta());
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetMaterialColor(Engine::kWhite.WithAlpha(Opacity()));
    }
    if (_timer == 0) {
        Owner().SetActive(false);
    }
}

void WhiteFlash::Begin(Engine::Color color, float seconds) {
    Owner().SetActive(true);
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetColor(color);
    }
    _timer = seconds;
}

float WhiteFlash::Opacity() const {
    // Divides by the full duration for a fast flash too: with the defaults it starts at 0.33 / 1,
    // which is 0.33 linear and about 0.11 squared.
    const float left = _timer / _duration;
    switch (_falloff) {
        case FlashType::Squared:
            return left * left;
        case FlashType::Sinusoidal:
            return std::cos((1 - left) * Engine::kPi / 2);
        case FlashType::Linear:
            break;
    }
    return left;
}

}  // namespace ZorvikVune::Games
