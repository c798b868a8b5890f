/*
 * Gives the tunnel code one place to reach its shared player, boss and colours, and ties the wake
 * lock to its own lifetime.
 */
#include "games/tunnel/configuration.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/player/player.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT_AS(Configuration, "TunnelConfiguration");

void Configuration::Describe(Engine::Schema<Configuration>& schema) {
    schema.Field("mainPlayer", &Configuration::_mainPlayer)
        .Field("currentBoss", &Configuration::_currentBoss)
        .Field("colorList", &Configuration::_colorList);
}

Configuration& Configuration::Get() {
    // Goes through a Ref because dereferencing an empty one throws, where a bare null pointer
    // would be undefined behaviour.
    return *Engine::Ref(Instance());
}

TunnelObject& Configuration::PlayerBody() {
    return Get()._mainPlayer->Body();
}

int Configuration::RandomColorIndex() const {
    return Engine::Random::Range(0, static_cast<int>(_colorList.size()));
}

Engine::Color Configuration::RandomColor() const {
    return Engine::Random::Pick(_colorList);
}

int Configuration::NextColor(int current) const {
    // Wraps round: with two colours 0 gives 1 and 1 gives 0. An empty list would mean a modulo by
    // zero, so there the index just grows.
    return _colorList.empty() ? current + 1 : (current + 1) % static_cast<int>(_colorList.size());
}

void Configuration::WhenCreated() {
    SingletonBehaviour::WhenCreated();
    _wakeLock.Hold();
}

void Configuration::WhenDestroyed() {
    SingletonBehaviour::WhenDestroyed();
    _wakeLock.Release();
}

}  // namespace ZorvikVune::Games::Rivizaru
