#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "games/framework/effects/floating_combat_text.h"
#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// An enemy, a hazard or a part of either. It can be hurt once it has been seen, and escapes if it stays out of view.
// Dead or escaped it waits in limbo for its animator to rest in "Off", and then goes back to its pool.
class NonPlayerActor : public Pausable,
                       public PoolEntity,
                       public BasicImpacter,
                       public SpawnedEntity,
                       public ZorvikVune::Games::ValuePublisher {
public:
    using PublishKind = ZorvikVune::Games::PublishKind;

    static void Describe(Schema<NonPlayerActor>& schema);

    bool InLimbo() const { return VozarIzudo::InLimbo(Owner()); }
    bool WasVisible() const { return _wasVisible; }
    bool CountsAsSpawnedTarget() const { return _countsAsSpawnedTarget; }
    int Health() const { return _curHealth; }

    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;

    float GetDamageInflicted() const override { return _impactDamage; }

    // A negative damage kills outright.
    void TakeDamage(float damage) override;
    void TakeDeferredDamage(float damage) override;
    void DespawnNextFrame() override { _wantsDespawn = true; }
    bool IsVisible() const override { return IsDrawn(Owner()); }

    void SetCountsAsTarget(bool countsAsTarget) override { _countsAsSpawnedTarget = countsAsTarget; }

    PublishKind PublishType() const override { return _publishType; }
    void SetPublishType(PublishKind type) override { _publishType = type; }
    int PublishInt() const override { return _pointsValue; }
    Vec3 Location() const override { return Owner().Position(); }

    virtual bool ReadyToDespawn() const;

    // The actor that carries this one has escaped.
    virtual void SignalChildEscape() {}

    Engine::Event<> Exploded;

protected:
    void EachFrame() override;

    // Full health, its own layer and no removal pending.
    virtual void Reset();
    virtual void CheckForEscape();
    virtual void SignalEscape() { Broadcast(Message::kActorEscaped, this); }
    virtual void Die() { Despawn(); }
    virtual void PlayExplosion();
    virtual void Despawn();
    virtual void DespawnOnAnimDone();

    void AwardPoints();
    void SetStartingLayer(std::string_view name) { _startingLayer = Engine::Layer::Named(name); }
    void MakeHurtable() { _hurtable = true; }

    // Notes that it has been seen, if it is in view now.
    bool CheckVisibility();

private:
    int _maxHealth = 100;
    float _impactDamage = 25;
    int _pointsValue = 0;

    // How many times longer than usual it may stay out of view before it has first been seen.
    float _initialEscapeTimeModifier = 4;

    // Broadcast with its object when it explodes.
    BusMessage _onDestroyedMessage;
    Sounds _explosionSounds;

    Ref<Engine::Animator> _animator;
    Engine::Layer _startingLayer;
    PublishKind _publishType = PublishKind::Integer;
    int _curHealth = 0;
    float _deferredDamage = 0;
    float _secondsOutOfView = 0;
    bool _countsAsSpawnedTarget = false;
    bool _wasVisible = false;
    bool _hurtable = false;
    bool _wantsDespawn = false;
    bool _isDestroyed = false;
    bool _reportedNoRenderer = false;
};

// Says which explosion its object gets: that of a pool, that of a pool's name, or the usual one.
class Exploder final : public Engine::Component {
public:
    static void Describe(Schema<Exploder>& schema);

    ComponentPool* ExplosionPool() const { return _explosionPool.Get(); }
    const std::string& PoolName() const { return _poolName; }
    bool WillUseDefaultExplosion() const { return _willUseDefaultExplosion; }

private:
    std::string _poolName;
    Ref<ComponentPool> _explosionPool;
    bool _willUseDefaultExplosion = true;
};

}  // namespace VozarIzudo
