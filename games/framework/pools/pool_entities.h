#pragma once

#include <vector>

#include "engine/render/particle_emitter.h"
#include "games/framework/pools/component_pool.h"

namespace ZorvikVune::Games {

// Makes any object fit for a pool.
class PooledBehaviour : public Engine::Component, public PoolEntity {
public:
    void OnSpawned(bool /*wasInPlay*/) override { Owner().SetActive(true); }
};

// Plays the particles on or below its object when it is spawned, and goes back once they are spent.
class ParticlePoolEntity final : public Engine::Component, public PoolEntity {
public:
    static void Describe(Engine::Schema<ParticlePoolEntity>& schema);

    Engine::ParticleEmitter& Particles() const { return *_particles; }

    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;

private:
    void EachFrame() override;
    void WhenPauseChanged(bool paused) override;

    Engine::Ref<Engine::ParticleEmitter> _particles;
};

// Hears when the SelfDespawningPoolEntity that lists its object comes and goes.
class SpawnDelegate {
public:
    virtual ~SpawnDelegate() = default;

    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

// Goes back to its pool `lifeTime` seconds after it was spawned.
class SelfDespawningPoolEntity final : public Engine::Component, public PoolEntity {
public:
    static void Describe(Engine::Schema<SelfDespawningPoolEntity>& schema);

    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override { Tell(&SpawnDelegate::OnDespawned); }
    bool DisableOnDespawn() const override { return _disableOnDespawn; }

private:
    void EachPhysicsStep() override;
    void Tell(void (SpawnDelegate::*news)()) const;

    float _lifeTime = 2;
    std::vector<Engine::Ref<Engine::Object>> _listeners;
    bool _disableOnDespawn = true;
    float _timer = 0;
};

}  // namespace ZorvikVune::Games
