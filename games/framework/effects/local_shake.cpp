/*
 * Moves its object along two decaying cosines, turned by a random angle, and sets it back at rest
 * when the time is up. A trigger during a shake only sets a flag: the running routine leaves its
 * loop on it, and a later physics step starts the new shake.
 */
#include "games/framework/effects/local_shake.h"

#include "engine/core/random.h"
#include "games/framework/switchboard.h"

namespace ZorvikVune::Games {

using Engine::Vec2;
namespace Random = Engine::Random;

REGISTER_COMPONENT(LocalShake);

void LocalShake::Describe(Engine::Schema<LocalShake>& schema) {
    schema.Field("amplitudeX", &LocalShake::_amplitudeX)
        .Field("amplitudeY", &LocalShake::_amplitudeY)
        .Field("decayX", &LocalShake::_decayX)
        .Field("decayY", &LocalShake::_decayY)
        .Field("duration", &LocalShake::_duration)
        .Field("frequency", &LocalShake::_frequency);
}

void LocalShake::WhenEnabled() {
    ListenFor("TriggerShake", {this, &LocalShake::Trigger});
}

void LocalShake::WhenDisabled() {
    UnlistenFor("TriggerShake", {this, &LocalShake::Trigger});
}

void LocalShake::EachPhysicsStep() {
    if (_wantsShake && !_shake.IsRunning()) {
        Trigger();
    }
}

// A shake that is running ends at its next step, and the new one follows.
void LocalShake::Trigger() {
    _wantsShake = _shake.IsRunning();
    if (!_wantsShake) {
        _shake = StartRoutine(Shake());
    }
}

Engine::Routine LocalShake::Shake() {
    const float phaseX = Random::Range(0.0f, 360.0f);
    const float phaseY = Random::Range(0.0f, 360.0f);
    const float angle = Random::Range(0.0f, 360.0f);
    const int count = static_cast<int>(_frequency.size());
    const int indexX = Random::Range(0, count);
    // A step of at least 1 that wraps round lands on another entry: with four frequencies, index 3
    // and a step of 2 give 5 % 4 = 1.
    const int indexY = (indexX + Random::Range(1, count)) % std::max(count, 1);
    const Vec2 hertz(_frequency.at(static_cast<size_t>(indexX)), _frequency.at(static_cast<size_t>(indexY)));

    Vec2 amplitude(_amplitudeX, _amplitudeY);
    for (float time = 0; time < _duration && !_wantsShake; time += Engine::Time::kStepSeconds) {
        // Hertz times seconds are turns, and 2 pi makes them radians: 11 Hz at 0.1 s is 1.1 turns.
        const Vec2 swing = amplitude * glm::cos(Vec2(phaseX, phaseY) + hertz * (time * 2 * Engine::kPi));
        Place(Engine::Rotated(swing, angle));
        // Decays after placing, so the first step has the full amplitude; at 0.9 a step, 0.001 is
        // 0.000729 after three.
        amplitude *= Vec2(_decayX, _decayY);
        co_await Engine::PhysicsStep();
    }
    Place(Vec2(0));
}

void LocalShake::SetReach(Engine::Component& owner, Reach reach) {
    _reachOwner = owner;
    _reach = std::move(reach);
}

void LocalShake::Place(Vec2 offset) {
    if (_reachOwner && _reach) {
        const Engine::Box reach = _reach();
        // Clamped after the rotation, so the limits hold along the axes the object is moved on.
        offset = glm::clamp(offset, reach.min, reach.max);
    }
    _offset = offset;
    // Counted from the rest position, not the present one, so offsets do not add up.
    Owner().SetPosition(_startPosition + Engine::Vec3(offset, 0));
}

}  // namespace ZorvikVune::Games
