#include "games/framework/effects/local_shake.h"

#include "engine/core/random.h"
#include "games/framework/ranks.h"
#include "games/framework/switchboard.h"

namespace ZorvikVune::Games {

using Engine::Vec2;
namespace Random = Engine::Random;

REGISTER_COMPONENT(LocalShake);

void LocalShake::Describe(Engine::Schema<LocalShake>& schema) {
    schema.Rank(kShakeRank)
        .Field("amplitudeX", &LocalShake::_amplitudeX)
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

// A shake that is running ends at its next step, and the new one follows.
void LocalShake::EachPhysicsStep() {
    if (_shaking && (_wantsShake || _time >= _duration)) {
        _shaking = false;
        Place(Vec2(0));
    }
    if (_wantsShake && !_shaking) {
        _wantsShake = false;
        Begin();
    }
    if (_shaking) {
        Place(Engine::Rotated(_amplitude * glm::cos(_phase + _hertz * (_time * 2 * Engine::kPi)), _angle));
        _amplitude *= Vec2(_decayX, _decayY);
        _time += Engine::Time::kStepSeconds;
    }
}

void LocalShake::Trigger() {
    _wantsShake = _shaking;
    if (!_wantsShake) {
        Begin();
    }
}

void LocalShake::Begin() {
    _phase = {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)};
    _angle = Random::Range(0.0f, 360.0f);
    const int count = static_cast<int>(_frequency.size());
    const int indexX = Random::Range(0, count);
    const int indexY = (indexX + Random::Range(1, count)) % std::max(count, 1);
    _hertz = {_frequency.at(static_cast<size_t>(indexX)), _frequency.at(static_cast<size_t>(indexY))};
    _amplitude = {_amplitudeX, _amplitudeY};
    _time = 0;
    _shaking = true;
}

void LocalShake::Place(Vec2 offset) {
    _offset = offset;
    Owner().SetPosition(_startPosition + Engine::Vec3(offset, 0));
}

}  // namespace ZorvikVune::Games
