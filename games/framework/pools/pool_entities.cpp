/*
 * Two kinds of pooled entity here end their own stay in play: one returns when its particles have
 * died out, the other when a timer has run down. The pool's calls start them off, and both go back
 * through ReturnToPool.
 */
#include "games/framework/pools/pool_entities.h"

namespace ZorvikVune::Games {

REGISTER_COMPONENT(PooledBehaviour);
REGISTER_COMPONENT(ParticlePoolEntity);
REGISTER_COMPONENT(SelfDespawningPoolEntity);

void ParticlePoolEntity::Describe(Engine::Schema<ParticlePoolEntity>&) {}

void ParticlePoolEntity::OnCreated(ComponentPool* parent) {
    // Without this call the parent stays null and ReturnToPool does nothing.
    PoolEntity::OnCreated(parent);
    // The pool has hidden the copy by now, so the search must take in inactive objects.
    _particles = Owner().GetInChildren<Engine::ParticleEmitter>(Engine::Inactive::Include);
}

void ParticlePoolEntity::OnSpawned(bool /*wasInPlay*/) {
    _particles->Play();
}

void ParticlePoolEntity::OnDespawned() {
    _particles->Stop();
}

void ParticlePoolEntity::EachFrame() {
    if (_particles && !_particles->IsAlive()) {
        ReturnToPool();
    }
}

// Paused particles count as alive, so a paused entity stays out until it is resumed.
void ParticlePoolEntity::WhenPauseChanged(bool paused) {
    if (!_particles) {
        return;
    }
    if (paused) {
        _particles->Pause();
    } else if (_particles->IsPaused()) {
        _particles->Play();
    }
}

void SelfDespawningPoolEntity::Describe(Engine::Schema<SelfDespawningPoolEntity>& schema) {
    schema.Field("lifeTime", &SelfDespawningPoolEntity::_lifeTime)
        .Field("listeners", &SelfDespawningPoolEntity::_listeners)
        .Field("disableOnDespawn", &SelfDespawningPoolEntity::_disableOnDespawn);
}

void SelfDespawningPoolEntity::OnSpawned(bool /*wasInPlay*/) {
    _timer = _lifeTime;
    Tell(&SpawnDelegate::OnSpawned);
}

void SelfDespawningPoolEntity::EachPhysicsStep() {
    // A timer at zero is idle, so a lifeTime of zero or less never sends the entity back. At 0.02
    // seconds a step, a lifeTime of 2 takes about 100 steps.
    if (_timer <= 0) {
        return;
    }
    _timer -= Engine::Time::Delta();
    if (_timer <= 0) {
        ReturnToPool();
    }
}

void SelfDespawningPoolEntity::Tell(void (SpawnDelegate::*news)()) const {
    for (const auto& listener : _listeners) {
        if (auto* delegate = listener ? listener->Get<SpawnDelegate>() : nullptr) {
            (delegate->*news)();
        }
    }
}

}  // namespace ZorvikVune::Games
